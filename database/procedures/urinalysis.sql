-- The procedures of the urinalysis and stone-analysis forms: the fixed
-- lists of the urinalysis findings and the two saves. A save keeps its
-- findings in the request's generic saved row (tbLabResultValues, read back
-- by lab_getresulthcodes) and its header, with method and finished time, in
-- tbLabResultHeader. A re-save replaces both.

-- The choices (mode '0') or the default (mode '1') of one urinalysis
-- finding; the field is the finding's list index as text.
CREATE PROCEDURE Lab_Load_UrinalysisValues @Mode, @FieldIndex
AS
  EXEC Lab_LoadMicroscopyListValues 'Urinalysis', @Mode, @FieldIndex;
GO

-- Urinalysis: 24 findings in Result1 to Result19 and Result21 to Result25
-- (Result20 is not used), the remarks in Result26.
CREATE PROCEDURE Lab_Save_Urinalysis
  @RequestNum, @Submitted, @LRATime, @AccessionNum,
  @F0, @F1, @F2, @F3, @F4, @F5, @F6, @F7, @F8, @F9, @F10, @F11,
  @F12, @F13, @F14, @F15, @F16, @F17, @F18, @F19, @F20, @F21, @F22, @F23,
  @Remarks, @Method, @Finished
AS
  EXEC Lab_SaveMicroscopyHeader 'Lab_Save_Urinalysis', NULL, @RequestNum, @Submitted, @LRATime, @AccessionNum, @Remarks, @Method, @Finished;
  INSERT INTO tbLabResultValues (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9, Result10, Result11, Result12, Result13, Result14, Result15, Result16, Result17, Result18, Result19, Result21, Result22, Result23, Result24, Result25, Result26, SavedAt)
  VALUES (@RequestNum, @F0, @F1, @F2, @F3, @F4, @F5, @F6, @F7, @F8, @F9, @F10, @F11, @F12, @F13, @F14, @F15, @F16, @F17, @F18, @F19, @F20, @F21, @F22, @F23, @Remarks, getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    Result1 = excluded.Result1,
    Result2 = excluded.Result2,
    Result3 = excluded.Result3,
    Result4 = excluded.Result4,
    Result5 = excluded.Result5,
    Result6 = excluded.Result6,
    Result7 = excluded.Result7,
    Result8 = excluded.Result8,
    Result9 = excluded.Result9,
    Result10 = excluded.Result10,
    Result11 = excluded.Result11,
    Result12 = excluded.Result12,
    Result13 = excluded.Result13,
    Result14 = excluded.Result14,
    Result15 = excluded.Result15,
    Result16 = excluded.Result16,
    Result17 = excluded.Result17,
    Result18 = excluded.Result18,
    Result19 = excluded.Result19,
    Result21 = excluded.Result21,
    Result22 = excluded.Result22,
    Result23 = excluded.Result23,
    Result24 = excluded.Result24,
    Result25 = excluded.Result25,
    Result26 = excluded.Result26,
    SavedAt = excluded.SavedAt;
GO

-- Stone analysis: ten findings in Result1 to Result10, the remarks in
-- Result20. The mode digit is noted with the other microscopy saves.
CREATE PROCEDURE Lab_Save_StoneAnalysis
  @SaveMode, @RequestNum, @Submitted, @LRATime, @AccessionNum,
  @F0, @F1, @F2, @F3, @F4, @F5, @F6, @F7, @F8, @F9,
  @Remarks, @Method, @Finished
AS
  EXEC Lab_SaveMicroscopyHeader 'Lab_Save_StoneAnalysis', @SaveMode, @RequestNum, @Submitted, @LRATime, @AccessionNum, @Remarks, @Method, @Finished;
  EXEC Lab_SaveResultValues_R1To10R20 @RequestNum, @F0, @F1, @F2, @F3, @F4, @F5, @F6, @F7, @F8, @F9, @Remarks;
GO

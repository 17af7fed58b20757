-- The procedures of the urinalysis and stone-analysis forms: the fixed
-- lists of the urinalysis findings and the two saves. A save keeps its
-- findings in the request's generic saved row (tbLabResultValues, read back
-- by lab_getresulthcodes) and its header, with method and finished time, in
-- tbLabResultHeader. A re-save replaces both.

-- The choices (mode '0') or the default (mode '1') of one urinalysis
-- finding; the field is the finding's list index as text.
CREATE PROCEDURE Lab_Load_UrinalysisValues @Mode, @FieldIndex
AS
  IF @Mode = '1' BEGIN
    SELECT Value AS ListValue FROM Build_File..tbCoUrinalysisValue
     WHERE FieldIndex = CAST(@FieldIndex AS INTEGER) AND IsDefault = 1
     ORDER BY SortOrder LIMIT 1;
  END
  ELSE BEGIN
    SELECT Value AS ListValue FROM Build_File..tbCoUrinalysisValue
     WHERE FieldIndex = CAST(@FieldIndex AS INTEGER)
     ORDER BY SortOrder, Value;
  END
GO

-- Urinalysis: 24 findings in Result1 to Result19 and Result21 to Result25
-- (Result20 is not used), the remarks in Result26.
CREATE PROCEDURE Lab_Save_Urinalysis
  @RequestNum, @Submitted, @LRATime, @AccessionNum,
  @F0, @F1, @F2, @F3, @F4, @F5, @F6, @F7, @F8, @F9, @F10, @F11,
  @F12, @F13, @F14, @F15, @F16, @F17, @F18, @F19, @F20, @F21, @F22, @F23,
  @Remarks, @Method, @Finished
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('Lab_Save_Urinalysis: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  DECLARE @SubmittedAt = dbo.fn_LabPickerTextDateTime(@Submitted);
  DECLARE @LRAAt = dbo.fn_LabPickerTextDateTime(@LRATime);
  DECLARE @FinishedAt = dbo.fn_LabPickerTextDateTime(@Finished);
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
  EXEC Lab_SaveResultHeaderRow @RequestNum, @LRAAt, @SubmittedAt, @Remarks, @AccessionNum, @Method, @FinishedAt;
GO

-- Stone analysis: ten findings in Result1 to Result10, the remarks in
-- Result20. The mode digit is noted with the other microscopy saves.
CREATE PROCEDURE Lab_Save_StoneAnalysis
  @SaveMode, @RequestNum, @Submitted, @LRATime, @AccessionNum,
  @F0, @F1, @F2, @F3, @F4, @F5, @F6, @F7, @F8, @F9,
  @Remarks, @Method, @Finished
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('Lab_Save_StoneAnalysis: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  DECLARE @SubmittedAt = dbo.fn_LabPickerTextDateTime(@Submitted);
  DECLARE @LRAAt = dbo.fn_LabPickerTextDateTime(@LRATime);
  DECLARE @FinishedAt = dbo.fn_LabPickerTextDateTime(@Finished);
  INSERT INTO tbLabResultValues (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9, Result10, Result20, SavedAt)
  VALUES (@RequestNum, @F0, @F1, @F2, @F3, @F4, @F5, @F6, @F7, @F8, @F9, @Remarks, getdate())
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
    Result20 = excluded.Result20,
    SavedAt = excluded.SavedAt;
  EXEC Lab_SaveResultHeaderRow @RequestNum, @LRAAt, @SubmittedAt, @Remarks, @AccessionNum, @Method, @FinishedAt;
  EXEC Lab_NoteMicroscopySave @RequestNum, 'Lab_Save_StoneAnalysis', @SaveMode;
GO

-- The procedures of the fecalysis, stool and body-fluid forms: the fixed
-- lists of the findings and the three saves. A save keeps its findings in
-- the request's generic saved row (tbLabResultValues, read back by
-- lab_getresulthcodes), its header in tbLabResultHeader, and notes the mode
-- digit it was sent in tbLabMicroscopySaveLog. A re-save replaces the rows.

-- The choices (mode '0') or the default (mode '1') of one finding; the
-- field is the finding's list index as text.
CREATE PROCEDURE Lab_Load_FecalysisValues @Mode, @FieldIndex
AS
  EXEC Lab_LoadMicroscopyListValues 'Fecalysis', @Mode, @FieldIndex;
GO

-- Fecalysis: 13 findings in Result1 to Result13, the result line in
-- Result16, the remarks in Result17, the report date and time texts in
-- Result19 and Result21 (with Result35 and Result36 marking them as set).
CREATE PROCEDURE Lab_Save_Fecalysis
  @SaveMode, @RequestNum, @Submitted, @LRATime, @AccessionNum,
  @F0, @F1, @F2, @F3, @F4, @F5, @F6, @F7, @F8, @F9, @F10, @F11, @F12,
  @ReportDate, @ReportTime, @Result, @Remarks
AS
  EXEC Lab_SaveMicroscopyHeader 'Lab_Save_Fecalysis', @SaveMode, @RequestNum, @Submitted, @LRATime, @AccessionNum, @Remarks, '', NULL;
  INSERT INTO tbLabResultValues (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9, Result10, Result11, Result12, Result13, Result16, Result17, Result19, Result21, Result35, Result36, SavedAt)
  VALUES (@RequestNum, @F0, @F1, @F2, @F3, @F4, @F5, @F6, @F7, @F8, @F9, @F10, @F11, @F12, @Result, @Remarks, @ReportDate, @ReportTime, @ReportDate, @ReportTime, getdate())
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
    Result16 = excluded.Result16,
    Result17 = excluded.Result17,
    Result19 = excluded.Result19,
    Result21 = excluded.Result21,
    Result35 = excluded.Result35,
    Result36 = excluded.Result36,
    SavedAt = excluded.SavedAt;
GO

-- Stool examination: 8 findings in Result1 to Result8, ova and parasites in
-- Result9, the others in Result20. The finished time is kept as the LRA time
-- (the form reads it back from there) and as the finished time.
CREATE PROCEDURE Lab_Save_StoolExam
  @SaveMode, @RequestNum, @Submitted, @Finished, @AccessionNum,
  @F0, @F1, @F2, @F3, @F4, @F5, @F6, @F7, @OvaParasites, @Others
AS
  EXEC Lab_SaveMicroscopyHeader 'Lab_Save_StoolExam', @SaveMode, @RequestNum, @Submitted, @Finished, @AccessionNum, @Others, '', @Finished;
  EXEC Lab_SaveResultValues_R1To10R20 @RequestNum, @F0, @F1, @F2, @F3, @F4, @F5, @F6, @F7, @OvaParasites, NULL, @Others;
GO

-- Body fluid: nine results in Result1 to Result9, the remarks in Result20;
-- the header with its method and finished time.
CREATE PROCEDURE Lab_Save_BodyFluids
  @SaveMode, @RequestNum, @Submitted, @LRATime, @AccessionNum,
  @R0, @R1, @R2, @R3, @R4, @R5, @R6, @R7, @R8, @Remarks, @Method, @Finished
AS
  EXEC Lab_SaveMicroscopyHeader 'Lab_Save_BodyFluids', @SaveMode, @RequestNum, @Submitted, @LRATime, @AccessionNum, @Remarks, @Method, @Finished;
  EXEC Lab_SaveResultValues_R1To10R20 @RequestNum, @R0, @R1, @R2, @R3, @R4, @R5, @R6, @R7, @R8, NULL, @Remarks;
GO

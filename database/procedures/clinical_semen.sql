-- The procedures of the semen analysis form: its fixed lists and its save.
-- The save keeps the findings in the request's generic saved row
-- (tbLabResultValues, read back by lab_getresulthcodes: the five lists in
-- Result1 to Result5, the fourteen counts in Result6 to Result19, the
-- remarks in Result20), its header in tbLabResultHeader, and notes the mode
-- digit in tbLabMicroscopySaveLog. A re-save replaces the rows.

-- The choices (mode '0') or the default (mode '1') of one finding.
CREATE PROCEDURE Lab_Load_SemenAnalysisValues @Mode, @FieldIndex
AS
  EXEC Lab_LoadMicroscopyListValues 'Semen', @Mode, @FieldIndex;
GO

CREATE PROCEDURE Lab_Save_SemenAnalysis
  @SaveMode, @RequestNum, @Submitted, @LRATime, @AccessionNum,
  @L0, @L1, @L2, @L3, @L4,
  @T0, @T1, @T2, @T3, @T4, @T5, @T6, @T7, @T8, @T9, @T10, @T11, @T12, @T13,
  @Remarks, @Method, @Finished
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('Lab_Save_SemenAnalysis: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  DECLARE @SubmittedAt = dbo.fn_LabPickerTextDateTime(@Submitted);
  DECLARE @LRAAt = dbo.fn_LabPickerTextDateTime(@LRATime);
  DECLARE @FinishedAt = dbo.fn_LabPickerTextDateTime(@Finished);
  DELETE FROM tbLabResultValues WHERE RequestNum = @RequestNum;
  INSERT INTO tbLabResultValues (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7,
         Result8, Result9, Result10, Result11, Result12, Result13, Result14, Result15, Result16, Result17,
         Result18, Result19, Result20, SavedAt)
  VALUES (@RequestNum, @L0, @L1, @L2, @L3, @L4, @T0, @T1, @T2, @T3, @T4, @T5, @T6, @T7, @T8, @T9, @T10,
          @T11, @T12, @T13, @Remarks, getdate());
  DELETE FROM tbLabResultHeader WHERE RequestNum = @RequestNum;
  INSERT INTO tbLabResultHeader (RequestNum, LRATime, SampleSubmitted, ResultDate, Remarks, AccessionNum,
                                 Method, DateFinished, SavedBy, SavedAt)
  VALUES (@RequestNum, @LRAAt, @SubmittedAt, getdate(), ifnull(@Remarks, ''), ifnull(@AccessionNum, ''),
          ifnull(@Method, ''), @FinishedAt, NULL, getdate());
  EXEC Lab_NoteMicroscopySave @RequestNum, 'Lab_Save_SemenAnalysis', @SaveMode;
GO

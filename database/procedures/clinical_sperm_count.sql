-- The save of the sperm count form. The twelve findings go to the request's
-- generic saved row (tbLabResultValues, read back by lab_getresulthcodes:
-- Result1 to Result12, the remarks in Result20), the header to
-- tbLabResultHeader, and the mode digit to tbLabMicroscopySaveLog. A
-- re-save replaces the rows.
CREATE PROCEDURE Lab_Save_SpermCount
  @SaveMode, @RequestNum, @Submitted, @LRATime, @AccessionNum,
  @R0, @R1, @R2, @R3, @R4, @R5, @R6, @R7, @R8, @R9, @R10, @R11,
  @Remarks, @Method, @Finished
AS
  EXEC Lab_SaveMicroscopyHeader 'Lab_Save_SpermCount', @SaveMode, @RequestNum, @Submitted, @LRATime, @AccessionNum, @Remarks, @Method, @Finished;
  DELETE FROM tbLabResultValues WHERE RequestNum = @RequestNum;
  INSERT INTO tbLabResultValues (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7,
         Result8, Result9, Result10, Result11, Result12, Result20, SavedAt)
  VALUES (@RequestNum, @R0, @R1, @R2, @R3, @R4, @R5, @R6, @R7, @R8, @R9, @R10, @R11, @Remarks, getdate());
GO

-- Blocks the result forms' saves share: the picker text of a date-time as
-- the database keeps it, the saved result header and the microscopy save
-- log. This file sorts first so that every form's file may call them.

-- A picker pair's text "mm/dd/yyyy HH:mm AM/PM" as the database keeps a
-- date-time, read by position. Null, an empty or a shorter text give Null
-- (never a broken date); a date without its time gives midnight.
CREATE FUNCTION fn_LabPickerTextDateTime @Text
AS
  DECLARE @t = trim(ifnull(@Text, ''));
  IF length(@t) < 10 BEGIN
    SELECT NULL;
    RETURN;
  END
  IF length(@t) < 19 BEGIN
    SELECT substr(@t, 7, 4) || '-' || substr(@t, 1, 2) || '-' || substr(@t, 4, 2) || ' 00:00:00';
    RETURN;
  END
  SELECT substr(@t, 7, 4) || '-' || substr(@t, 1, 2) || '-' || substr(@t, 4, 2)
    || ' ' || printf('%02d', CAST(substr(@t, 12, 2) AS INTEGER) % 12
                             + CASE WHEN upper(substr(@t, 18, 2)) = 'PM' THEN 12 ELSE 0 END)
    || ':' || substr(@t, 15, 2) || ':00';
GO

-- A text "mm/dd/yyyy" or "mm/dd/yyyy HH:mm AM/PM" as the database keeps a
-- date-time; an empty or shorter text gives Null.
CREATE FUNCTION fn_LabSlashTextDateTime @Text
AS
  DECLARE @t = trim(ifnull(@Text, ''));
  IF length(@t) < 10 BEGIN
    SELECT NULL;
    RETURN;
  END
  DECLARE @hour = CASE WHEN length(@t) >= 16 THEN CAST(substr(@t, 12, 2) AS INTEGER) ELSE 0 END;
  DECLARE @minute = CASE WHEN length(@t) >= 16 THEN CAST(substr(@t, 15, 2) AS INTEGER) ELSE 0 END;
  DECLARE @pm = CASE WHEN upper(@t) LIKE '%PM' THEN 12 ELSE 0 END;
  SELECT printf('%s-%s-%s %02d:%02d:00', substr(@t, 7, 4), substr(@t, 1, 2), substr(@t, 4, 2),
                (@hour % 12) + @pm, @minute);
GO

-- The request's saved result header (read by Lab_FormMaker_GetResult); a
-- re-save replaces it (who saved it is noted by Lab_NoteResultSavedBy).
CREATE PROCEDURE Lab_SaveResultHeaderRow
  @RequestNum, @LRATime, @SampleSubmitted, @Remarks, @AccessionNum, @Method, @DateFinished, @SavedBy = NULL
AS
  INSERT INTO tbLabResultHeader (RequestNum, LRATime, SampleSubmitted, ResultDate, Remarks, AccessionNum,
                                 Method, DateFinished, SavedBy, SavedAt)
  VALUES (@RequestNum, @LRATime, @SampleSubmitted, getdate(), ifnull(@Remarks, ''), ifnull(@AccessionNum, ''),
          ifnull(@Method, ''), @DateFinished, @SavedBy, getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    LRATime = excluded.LRATime, SampleSubmitted = excluded.SampleSubmitted, ResultDate = excluded.ResultDate,
    Remarks = excluded.Remarks, AccessionNum = excluded.AccessionNum, Method = excluded.Method,
    DateFinished = excluded.DateFinished, SavedAt = excluded.SavedAt;
GO

-- Who saved the request's result header last: every save notes its user.
CREATE PROCEDURE Lab_NoteResultSavedBy @RequestNum, @EmployeeCode
AS
  UPDATE tbLabResultHeader SET SavedBy = @EmployeeCode WHERE RequestNum = @RequestNum;
GO

-- Notes the mode digit a microscopy save was sent with.
CREATE PROCEDURE Lab_NoteMicroscopySave @RequestNum, @Procedure, @SaveMode
AS
  INSERT INTO tbLabMicroscopySaveLog (RequestNum, Procedure_, SaveMode, SavedAt)
  VALUES (@RequestNum, @Procedure, @SaveMode, getdate());
GO

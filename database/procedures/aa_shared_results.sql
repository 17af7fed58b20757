-- Blocks the result forms share: the picker text of a date-time as the
-- database keeps it, the saved result header, the microscopy forms' fixed
-- lists, the opening and closing of their saves and their save log. This
-- file sorts first so that every form's file may call them.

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
  @RequestNum, @LRATime, @SampleSubmitted, @Remarks, @AccessionNum, @Method, @DateFinished
AS
  INSERT INTO tbLabResultHeader (RequestNum, LRATime, SampleSubmitted, ResultDate, Remarks, AccessionNum,
                                 Method, DateFinished, SavedAt)
  VALUES (@RequestNum, @LRATime, @SampleSubmitted, getdate(), ifnull(@Remarks, ''), ifnull(@AccessionNum, ''),
          ifnull(@Method, ''), @DateFinished, getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    LRATime = excluded.LRATime, SampleSubmitted = excluded.SampleSubmitted, ResultDate = excluded.ResultDate,
    Remarks = excluded.Remarks, AccessionNum = excluded.AccessionNum, Method = excluded.Method,
    DateFinished = excluded.DateFinished, SavedAt = excluded.SavedAt;
GO

-- The result header of a microbiology save, from the request's logbook row
-- (those forms log the finished time as its second date-time); a header saved
-- before keeps its times and sample number.
CREATE PROCEDURE Lab_SaveResultHeaderFromLogbook @RequestNum
AS
  INSERT INTO tbLabResultHeader (RequestNum, LRATime, SampleSubmitted, ResultDate, AccessionNum, DateFinished, SavedAt)
  SELECT l.RequestNum, l.LRATime, l.SampleSubmitted, getdate(), l.AccessionNum, l.LRATime, getdate()
    FROM tbLabLogbook l
   WHERE l.RequestNum = @RequestNum
  ON CONFLICT (RequestNum) DO UPDATE SET ResultDate = excluded.ResultDate, SavedAt = excluded.SavedAt;
GO

-- Who saved the request's result last (its header, or the Bethesda report's
-- own row): every save notes its user.
CREATE PROCEDURE Lab_NoteResultSavedBy @RequestNum, @EmployeeCode
AS
  UPDATE tbLabResultHeader SET SavedBy = @EmployeeCode WHERE RequestNum = @RequestNum;
  UPDATE tbLabPapsmearResult SET SavedBy = @EmployeeCode WHERE RequestNum = @RequestNum;
GO

-- Notes the mode digit a microscopy save was sent with.
CREATE PROCEDURE Lab_NoteMicroscopySave @RequestNum, @Procedure, @SaveMode
AS
  INSERT INTO tbLabMicroscopySaveLog (RequestNum, Procedure_, SaveMode, SavedAt)
  VALUES (@RequestNum, @Procedure, @SaveMode, getdate());
GO

-- The choices (mode '0') or the default (mode '1') of one finding of a
-- microscopy form's fixed lists; @List names the form's list table, the
-- field is the finding's list index as text.
CREATE PROCEDURE Lab_LoadMicroscopyListValues @List, @Mode, @FieldIndex
AS
  SELECT Value AS ListValue
    FROM (SELECT 'Urinalysis' AS List, FieldIndex, Value, IsDefault, SortOrder FROM Build_File..tbCoUrinalysisValue
          UNION ALL
          SELECT 'Fecalysis', FieldIndex, Value, IsDefault, SortOrder FROM Build_File..tbCoFecalysisValue
          UNION ALL
          SELECT 'Semen', FieldIndex, Value, IsDefault, SortOrder FROM Build_File..tbCoSemenValue)
   WHERE List = @List AND FieldIndex = CAST(@FieldIndex AS INTEGER) AND (@Mode <> '1' OR IsDefault = 1)
   ORDER BY SortOrder, Value
   LIMIT CASE WHEN @Mode = '1' THEN 1 ELSE -1 END;
GO

-- The generic saved row of the stone, stool and body-fluid saves: up to ten
-- values in Result1 to Result10 and one in Result20.
CREATE PROCEDURE Lab_SaveResultValues_R1To10R20
  @RequestNum, @V1, @V2, @V3, @V4, @V5, @V6, @V7, @V8, @V9, @V10, @V20
AS
  INSERT INTO tbLabResultValues (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9, Result10, Result20, SavedAt)
  VALUES (@RequestNum, @V1, @V2, @V3, @V4, @V5, @V6, @V7, @V8, @V9, @V10, @V20, getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    Result1 = excluded.Result1, Result2 = excluded.Result2, Result3 = excluded.Result3, Result4 = excluded.Result4,
    Result5 = excluded.Result5, Result6 = excluded.Result6, Result7 = excluded.Result7, Result8 = excluded.Result8,
    Result9 = excluded.Result9, Result10 = excluded.Result10, Result20 = excluded.Result20, SavedAt = excluded.SavedAt;
GO

-- The shared part of a microscopy form's save, run before it writes its
-- findings: the request must exist ("<procedure>: there is no request
-- ..."), the header's picker texts go into the saved result header, and
-- the mode digit is noted (a save without one notes nothing).
CREATE PROCEDURE Lab_SaveMicroscopyHeader
  @Procedure, @SaveMode, @RequestNum, @Submitted, @LRATime, @AccessionNum, @Remarks, @Method, @Finished
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror(@Procedure || ': there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  DECLARE @SubmittedAt = dbo.fn_LabPickerTextDateTime(@Submitted);
  DECLARE @LRAAt = dbo.fn_LabPickerTextDateTime(@LRATime);
  DECLARE @FinishedAt = dbo.fn_LabPickerTextDateTime(@Finished);
  EXEC Lab_SaveResultHeaderRow @RequestNum, @LRAAt, @SubmittedAt, @Remarks, @AccessionNum, @Method, @FinishedAt;
  IF @SaveMode IS NOT NULL BEGIN
    EXEC Lab_NoteMicroscopySave @RequestNum, @Procedure, @SaveMode;
  END
GO

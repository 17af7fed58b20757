-- The clotting-time, typhoid rapid-test and antiphospholipid panel forms:
-- their saves. Their results live in the generic row tbLabResultValues
-- (read back by lab_getresulthcodes) and their header in tbLabResultHeader.

-- A picker pair's text "mm/dd/yyyy HH:mm AM/PM" as the database keeps a
-- date-time; anything shorter gives Null.
CREATE FUNCTION fn_ApttPickerDateTime @Text
AS
  DECLARE @t = trim(ifnull(@Text, ''));
  IF length(@t) < 16 OR substr(@t, 3, 1) <> '/' OR substr(@t, 6, 1) <> '/' BEGIN
    SELECT NULL;
    RETURN;
  END
  DECLARE @hour = (CAST(substr(@t, 12, 2) AS INTEGER) % 12) + CASE WHEN upper(@t) LIKE '%PM' THEN 12 ELSE 0 END;
  SELECT substr(@t, 7, 4) || '-' || substr(@t, 1, 2) || '-' || substr(@t, 4, 2) || ' ' ||
         printf('%02d', @hour) || ':' || substr(@t, 15, 2) || ':00';
GO

-- The saved header of one of these forms; a re-save replaces it.
CREATE PROCEDURE Lab_SaveCoagResultHeader
  @RequestNum, @Submitted, @LRATime, @AccessionNum, @Remarks, @Method, @Finished
AS
  DECLARE @LRAAt = dbo.fn_ApttPickerDateTime(@LRATime);
  DECLARE @SubmittedAt = dbo.fn_ApttPickerDateTime(@Submitted);
  DECLARE @FinishedAt = dbo.fn_ApttPickerDateTime(@Finished);
  EXEC Lab_SaveResultHeaderRow @RequestNum, @LRAAt, @SubmittedAt, @Remarks, @AccessionNum, @Method, @FinishedAt;
GO

-- Clotting times: 14 values. Result1 the method, Result2..Result6 the five
-- result boxes (patient, control, INR, activity, with mixing), Result7 the
-- remarks.
CREATE PROCEDURE Lab_Save_APTT
  @SaveMode, @RequestNum, @Submitted, @LRATime, @AccessionNum,
  @Method, @Patient, @Control, @INR, @Activity, @Mixing, @Remarks, @Method2, @Finished
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('Lab_Save_APTT: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  INSERT INTO tbLabResultValues (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, SavedAt)
  VALUES (@RequestNum, @Method, @Patient, @Control, @INR, @Activity, @Mixing, @Remarks, getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    Result1 = excluded.Result1, Result2 = excluded.Result2, Result3 = excluded.Result3,
    Result4 = excluded.Result4, Result5 = excluded.Result5, Result6 = excluded.Result6,
    Result7 = excluded.Result7, SavedAt = excluded.SavedAt;
  EXEC Lab_SaveCoagResultHeader @RequestNum, @Submitted, @LRATime, @AccessionNum, @Remarks, @Method2, @Finished;
GO

-- The typhoid rapid test: 10 values. Result1 the result, Result2 the
-- interpretation, Result20 the remarks.
CREATE PROCEDURE Lab_Save_Typhidot
  @SaveMode, @RequestNum, @Submitted, @LRATime, @AccessionNum,
  @Result, @Interpretation, @Remarks, @Method, @Finished
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('Lab_Save_Typhidot: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  INSERT INTO tbLabResultValues (RequestNum, Result1, Result2, Result20, SavedAt)
  VALUES (@RequestNum, @Result, @Interpretation, @Remarks, getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    Result1 = excluded.Result1, Result2 = excluded.Result2, Result20 = excluded.Result20,
    SavedAt = excluded.SavedAt;
  EXEC Lab_SaveCoagResultHeader @RequestNum, @Submitted, @LRATime, @AccessionNum, @Remarks, @Method, @Finished;
GO

-- The antiphospholipid panel: 17 values. Result6..Result14 the nine results
-- (APTT control, patient, with mixing; KCT; DRVVT control, patient, ratio;
-- anticardiolipin IgG, IgM), Result20 the remarks.
CREATE PROCEDURE Lab_Save_APAS
  @SaveMode, @RequestNum, @Submitted, @LRATime, @AccessionNum,
  @r0, @r1, @r2, @r3, @r4, @r5, @r6, @r7, @r8, @Remarks, @Method, @Finished
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('Lab_Save_APAS: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  INSERT INTO tbLabResultValues (RequestNum, Result6, Result7, Result8, Result9, Result10, Result11, Result12,
                                 Result13, Result14, Result20, SavedAt)
  VALUES (@RequestNum, @r0, @r1, @r2, @r3, @r4, @r5, @r6, @r7, @r8, @Remarks, getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    Result6 = excluded.Result6, Result7 = excluded.Result7, Result8 = excluded.Result8,
    Result9 = excluded.Result9, Result10 = excluded.Result10, Result11 = excluded.Result11,
    Result12 = excluded.Result12, Result13 = excluded.Result13, Result14 = excluded.Result14,
    Result20 = excluded.Result20, SavedAt = excluded.SavedAt;
  EXEC Lab_SaveCoagResultHeader @RequestNum, @Submitted, @LRATime, @AccessionNum, @Remarks, @Method, @Finished;
GO

-- The crossmatching, arterial blood gas and ANA panel forms: their saves
-- and loaders.

-- A picker's text as the database keeps a date-time: the date as "m/d/yyyy"
-- (or "mm/dd/yyyy"), optionally followed by a blank and the time as
-- "h:mm[:ss] AM/PM"; the time may also come as a second text. Empty: Null.
CREATE FUNCTION fn_CoagPickerDateTime @DateText, @TimeText = ''
AS
  DECLARE @d = trim(ifnull(@DateText, ''));
  DECLARE @t = trim(ifnull(@TimeText, ''));
  IF @t = '' AND instr(@d, ' ') > 0 BEGIN
    SET @t = trim(substr(@d, instr(@d, ' ') + 1));
    SET @d = substr(@d, 1, instr(@d, ' ') - 1);
  END
  IF @d = '' OR instr(@d, '/') = 0 BEGIN
    SELECT NULL;
    RETURN;
  END
  DECLARE @rest = substr(@d, instr(@d, '/') + 1);
  DECLARE @month = CAST(substr(@d, 1, instr(@d, '/') - 1) AS INTEGER);
  DECLARE @day = CAST(substr(@rest, 1, instr(@rest, '/') - 1) AS INTEGER);
  DECLARE @year = CAST(substr(@rest, instr(@rest, '/') + 1, 4) AS INTEGER);
  DECLARE @hour = CASE WHEN instr(@t, ':') > 0 THEN CAST(substr(@t, 1, instr(@t, ':') - 1) AS INTEGER) ELSE 0 END;
  DECLARE @trest = CASE WHEN instr(@t, ':') > 0 THEN substr(@t, instr(@t, ':') + 1) ELSE '' END;
  DECLARE @minute = CAST(substr(@trest, 1, 2) AS INTEGER);
  DECLARE @second = CASE WHEN substr(@trest, 3, 1) = ':' THEN CAST(substr(@trest, 4, 2) AS INTEGER) ELSE 0 END;
  DECLARE @pm = CASE WHEN upper(@t) LIKE '%PM' THEN 12 ELSE 0 END;
  DECLARE @am = CASE WHEN upper(@t) LIKE '%AM' OR upper(@t) LIKE '%PM' THEN 1 ELSE 0 END;
  SELECT printf('%04d-%02d-%02d %02d:%02d:%02d', @year, @month, @day,
                CASE WHEN @am = 1 THEN (@hour % 12) + @pm ELSE @hour END, @minute, @second);
GO

-- Stamps the user who saved a logged request again.
CREATE PROCEDURE Lab_ResultSaveLastEdit @RequestNum, @EmployeeCode = ''
AS
  INSERT INTO tbLabResultLastEdit (RequestNum, EditedBy, EditedAt, EditCount)
  VALUES (@RequestNum, ifnull(@EmployeeCode, ''), getdate(), 1)
  ON CONFLICT (RequestNum) DO UPDATE SET
    EditedBy = excluded.EditedBy, EditedAt = excluded.EditedAt, EditCount = tbLabResultLastEdit.EditCount + 1;
GO

-- Blood typing and crossmatching: 27 values. Result1..Result12 the result
-- boxes, Result13 always empty, Result14 extraction, Result15 expiration,
-- Result16..Result18 the phases, Result19 the method, Result20 the remarks,
-- Result21 the patient's blood type, Result22 the finished time.
CREATE PROCEDURE Lab_Save_Crossmatching
  @SaveMode, @RequestNum, @SampleSubmitted, @LRATime, @AccessionNum,
  @r01, @r02, @r03, @r04, @r05, @r06, @r07, @r08, @r09, @r10, @r11, @r12,
  @Blank, @Remarks, @Method, @BloodType, @Finished, @Extraction, @Expiration,
  @Saline, @Albumin, @Globulin
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('Lab_Save_Crossmatching: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  INSERT INTO tbLabResultValues (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7,
                                 Result8, Result9, Result10, Result11, Result12, Result13, Result14, Result15,
                                 Result16, Result17, Result18, Result19, Result20, Result21, Result22, SavedAt)
  VALUES (@RequestNum, @r01, @r02, @r03, @r04, @r05, @r06, @r07, @r08, @r09, @r10, @r11, @r12,
          ifnull(@Blank, ''), @Extraction, @Expiration, @Saline, @Albumin, @Globulin, @Method, @Remarks,
          @BloodType, @Finished, getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    Result1 = excluded.Result1, Result2 = excluded.Result2, Result3 = excluded.Result3,
    Result4 = excluded.Result4, Result5 = excluded.Result5, Result6 = excluded.Result6,
    Result7 = excluded.Result7, Result8 = excluded.Result8, Result9 = excluded.Result9,
    Result10 = excluded.Result10, Result11 = excluded.Result11, Result12 = excluded.Result12,
    Result13 = excluded.Result13, Result14 = excluded.Result14, Result15 = excluded.Result15,
    Result16 = excluded.Result16, Result17 = excluded.Result17, Result18 = excluded.Result18,
    Result19 = excluded.Result19, Result20 = excluded.Result20, Result21 = excluded.Result21,
    Result22 = excluded.Result22, SavedAt = excluded.SavedAt;
  DECLARE @LRAAt = dbo.fn_CoagPickerDateTime(@LRATime, '');
  DECLARE @SubmittedAt = dbo.fn_CoagPickerDateTime(@SampleSubmitted, '');
  DECLARE @FinishedAt = dbo.fn_CoagPickerDateTime(@Finished, '');
  EXEC Lab_SaveResultHeaderRow @RequestNum, @LRAAt, @SubmittedAt, @Remarks, @AccessionNum, @Method, @FinishedAt;
GO

-- The blood gas form's normal value of one line.
CREATE PROCEDURE Lab_Load_ABGValues @Mode, @LineNum, @Code = ''
AS
  SELECT ResultValue FROM tbLabABGNormalValue
   WHERE Mode = @Mode AND LineNum = @LineNum AND Code = ifnull(@Code, '');
GO

-- Arterial blood gas: 31 values. The 23 result boxes go to Result1..Result19
-- and Result21..Result24 (Result20 holds the comments), so that the generic
-- row gives them back by position.
CREATE PROCEDURE Lab_Save_ABG
  @SaveMode, @RequestNum, @Submitted, @Finished, @AccessionNum,
  @r00, @r01, @r02, @r03, @r04, @r05, @r06, @r07, @r08, @r09, @r10, @r11,
  @r12, @r13, @r14, @r15, @r16, @r17, @r18, @r19, @r20, @r21, @r22,
  @Comments, @ReportDate, @ReportTime
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('Lab_Save_ABG: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  INSERT INTO tbLabResultValues (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7,
                                 Result8, Result9, Result10, Result11, Result12, Result13, Result14, Result15,
                                 Result16, Result17, Result18, Result19, Result20, Result21, Result22, Result23,
                                 Result24, SavedAt)
  VALUES (@RequestNum, @r00, @r01, @r02, @r03, @r04, @r05, @r06, @r07, @r08, @r09, @r10, @r11, @r12, @r13,
          @r14, @r15, @r16, @r17, @r18, @Comments, @r19, @r20, @r21, @r22, getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    Result1 = excluded.Result1, Result2 = excluded.Result2, Result3 = excluded.Result3,
    Result4 = excluded.Result4, Result5 = excluded.Result5, Result6 = excluded.Result6,
    Result7 = excluded.Result7, Result8 = excluded.Result8, Result9 = excluded.Result9,
    Result10 = excluded.Result10, Result11 = excluded.Result11, Result12 = excluded.Result12,
    Result13 = excluded.Result13, Result14 = excluded.Result14, Result15 = excluded.Result15,
    Result16 = excluded.Result16, Result17 = excluded.Result17, Result18 = excluded.Result18,
    Result19 = excluded.Result19, Result20 = excluded.Result20, Result21 = excluded.Result21,
    Result22 = excluded.Result22, Result23 = excluded.Result23, Result24 = excluded.Result24,
    SavedAt = excluded.SavedAt;
  INSERT INTO tbLabResultHeader (RequestNum, LRATime, SampleSubmitted, ResultDate, Remarks, AccessionNum,
                                 DateFinished, SavedAt)
  VALUES (@RequestNum, dbo.fn_CoagPickerDateTime(@Finished, ''), dbo.fn_CoagPickerDateTime(@Submitted, ''),
          dbo.fn_CoagPickerDateTime(@ReportDate, @ReportTime), ifnull(@Comments, ''), ifnull(@AccessionNum, ''),
          dbo.fn_CoagPickerDateTime(@Finished, ''), getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    LRATime = excluded.LRATime, SampleSubmitted = excluded.SampleSubmitted, ResultDate = excluded.ResultDate,
    Remarks = excluded.Remarks, AccessionNum = excluded.AccessionNum, DateFinished = excluded.DateFinished,
    SavedAt = excluded.SavedAt;
GO

-- The ANA panel: the request and its fifteen texts.
CREATE PROCEDURE LAB_Save_ANAPanel
  @RequestNum, @NSubstrate, @NResult, @NPattern, @NTiter, @DSubstrate, @DResult, @DTiter,
  @Sci70Result, @JO1Result, @SSAResult, @SSBResult, @SmResult, @RNPResult, @Others, @LEPrep
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('LAB_Save_ANAPanel: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  INSERT INTO tbLabANAPanel (RequestNum, NSubstrate, NResult, NPattern, NTiter, DSubstrate, DResult, DTiter,
                             Sci70Result, JO1Result, SSAResult, SSBResult, SmResult, RNPResult, Others, LEPrep,
                             SavedAt)
  VALUES (@RequestNum, @NSubstrate, @NResult, @NPattern, @NTiter, @DSubstrate, @DResult, @DTiter,
          @Sci70Result, @JO1Result, @SSAResult, @SSBResult, @SmResult, @RNPResult, @Others, @LEPrep, getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    NSubstrate = excluded.NSubstrate, NResult = excluded.NResult, NPattern = excluded.NPattern,
    NTiter = excluded.NTiter, DSubstrate = excluded.DSubstrate, DResult = excluded.DResult,
    DTiter = excluded.DTiter, Sci70Result = excluded.Sci70Result, JO1Result = excluded.JO1Result,
    SSAResult = excluded.SSAResult, SSBResult = excluded.SSBResult, SmResult = excluded.SmResult,
    RNPResult = excluded.RNPResult, Others = excluded.Others, LEPrep = excluded.LEPrep,
    SavedAt = excluded.SavedAt;
GO

-- The saved ANA panel of a request.
CREATE PROCEDURE Lab_GetResultANAPanel @RequestNum
AS
  SELECT NSubstrate, NResult, NPattern, NTiter, DSubstrate, DResult, DTiter, Sci70Result, JO1Result,
         SSAResult, SSBResult, SmResult, RNPResult, Others, LEPrep
    FROM tbLabANAPanel
   WHERE RequestNum = rtrim(@RequestNum);
GO

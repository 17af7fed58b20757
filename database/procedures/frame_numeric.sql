-- The procedures of the result-form frame that every result form calls:
-- the logbook entry, the verification, one saved result row, and the
-- generic saved-result row.

-- The logbook row of a request: written once, when the request has none.
-- The second value is the visit; empty takes the request's own.
CREATE PROCEDURE SorvaneDLL_SaveToLogbook
  @RequestNum, @SecondValue = '', @EmployeeCode = '', @SampleSubmitted = NULL, @LRATime = NULL,
  @AccessionNum = '', @ExtraValue = NULL
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('SorvaneDLL_SaveToLogbook: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  INSERT INTO tbLabLogbook (RequestNum, IDNum, LoggedBy, SampleSubmitted, LRATime, AccessionNum, ExtraValue, LoggedAt)
  SELECT r.RequestNum,
         CASE WHEN ifnull(@SecondValue, '') <> '' THEN @SecondValue ELSE ifnull(r.IDNum, '') END,
         ifnull(@EmployeeCode, ''), @SampleSubmitted, @LRATime, ifnull(@AccessionNum, ''), @ExtraValue, getdate()
    FROM tbLabRequest r
   WHERE r.RequestNum = @RequestNum
     AND NOT EXISTS (SELECT 1 FROM tbLabLogbook l WHERE l.RequestNum = @RequestNum);
  UPDATE tbLabRequest SET Status = 'L' WHERE RequestNum = @RequestNum AND Status = 'R';
GO

-- Marks a logged request verified by the user.
CREATE PROCEDURE LAB_Save_VerifyResults @RequestNum, @EmployeeCode = ''
AS
  UPDATE tbLabLogbook
     SET Verified = 1, VerifiedBy = ifnull(@EmployeeCode, ''), VerifiedAt = getdate()
   WHERE RequestNum = @RequestNum;
  UPDATE tbLabRequest SET Status = 'V'
   WHERE RequestNum = @RequestNum
     AND EXISTS (SELECT 1 FROM tbLabLogbook WHERE RequestNum = @RequestNum);
GO

-- One result row of a request. The callers pass 23 (the cut-off form's
-- short form) or 26 values: 1 request, 6 result, 14 remarks, 15 sample
-- number, 16 submitted, 17 LRA time, 19 row index, 20 examination code,
-- 24 grid number, 25 method, 26 finished; the 23-value call sends its
-- method and finished time at 22 and 23. A re-save replaces the row: by
-- examination, or by grid and row where the rows share one examination.
CREATE PROCEDURE SorvaneDLL_SaveIndividualResultEntries
  @p01, @p02 = NULL, @p03 = NULL, @p04 = NULL, @p05 = NULL, @p06 = NULL, @p07 = NULL, @p08 = NULL,
  @p09 = NULL, @p10 = NULL, @p11 = NULL, @p12 = NULL, @p13 = NULL, @p14 = NULL, @p15 = NULL,
  @p16 = NULL, @p17 = NULL, @p18 = NULL, @p19 = NULL, @p20 = NULL, @p21 = NULL, @p22 = NULL,
  @p23 = NULL, @p24 = NULL, @p25 = NULL, @p26 = NULL
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @p01) BEGIN
    SELECT raiserror('SorvaneDLL_SaveIndividualResultEntries: there is no request ' || ifnull(@p01, '(none)') || '.');
  END
  DECLARE @Method = CASE WHEN @p25 IS NULL THEN ifnull(@p22, '') ELSE @p25 END;
  DECLARE @Finished = CASE WHEN @p26 IS NULL THEN @p23 ELSE @p26 END;
  IF ifnull(@p24, '') = '' BEGIN
    DELETE FROM tbLabResult
     WHERE RequestNum = @p01 AND ExamCode = ifnull(@p20, '') AND GridNum = '';
  END
  ELSE BEGIN
    DELETE FROM tbLabResult
     WHERE RequestNum = @p01 AND ExamCode = ifnull(@p20, '') AND GridNum = @p24 AND RowNum = ifnull(@p19, '');
  END
  INSERT INTO tbLabResult (RequestNum, ExamCode, RowNum, GridNum, Result, Remarks, Method, DateFinished,
                           Value02, Value03, Value04, Value05, Value18, Value21, Value22, Value23, SavedAt)
  VALUES (@p01, ifnull(@p20, ''), ifnull(@p19, ''), ifnull(@p24, ''), ifnull(@p06, ''), ifnull(@p14, ''),
          @Method, @Finished, @p02, @p03, @p04, @p05, @p18, @p21, @p22, @p23, getdate());
  INSERT INTO tbLabResultHeader (RequestNum, LRATime, SampleSubmitted, ResultDate, Remarks, AccessionNum,
                                 Method, DateFinished, SavedAt)
  VALUES (@p01, @p17, @p16, getdate(), ifnull(@p14, ''), ifnull(@p15, ''), @Method, @Finished, getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    LRATime = excluded.LRATime, SampleSubmitted = excluded.SampleSubmitted, ResultDate = excluded.ResultDate,
    Remarks = excluded.Remarks, AccessionNum = excluded.AccessionNum, Method = excluded.Method,
    DateFinished = excluded.DateFinished, SavedAt = excluded.SavedAt;
GO

-- The generic saved result of a request: the request number (ordinal 0),
-- Result1 to Result36 (ordinals 1 to 36), then the header.
CREATE PROCEDURE lab_getresulthcodes @RequestNum
AS
  SELECT v.RequestNum,
         v.Result1, v.Result2, v.Result3, v.Result4, v.Result5, v.Result6, v.Result7, v.Result8, v.Result9,
         v.Result10, v.Result11, v.Result12, v.Result13, v.Result14, v.Result15, v.Result16, v.Result17,
         v.Result18, v.Result19, v.Result20, v.Result21, v.Result22, v.Result23, v.Result24, v.Result25,
         v.Result26, v.Result27, v.Result28, v.Result29, v.Result30, v.Result31, v.Result32, v.Result33,
         v.Result34, v.Result35, v.Result36,
         ifnull(h.AccessionNum, ifnull(l.AccessionNum, '')) AS AccessionNum,
         h.ResultDate AS ResultDate,
         ifnull(h.SampleSubmitted, l.SampleSubmitted) AS samplesubmitted,
         ifnull(h.LRATime, l.LRATime) AS lratime
    FROM tbLabResultValues v
    LEFT JOIN tbLabResultHeader h ON h.RequestNum = v.RequestNum
    LEFT JOIN tbLabLogbook l ON l.RequestNum = v.RequestNum
   WHERE v.RequestNum = rtrim(@RequestNum);
GO

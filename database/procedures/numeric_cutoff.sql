-- The cut-off form: its save statements and loaders.
--
-- A grid of this form may carry the requests of one charge that share the
-- examination's format (FormType other than "P"): the loaders answer the
-- opened request first, then the others of its charge.

-- One result row of the cut-off, index, threshold and ratio layouts. A
-- re-save replaces the request's row of that examination.
CREATE PROCEDURE Lab_SaveWithCutOff
  @AccessionNum, @SampleSubmitted, @LRATime, @RequestNum, @ItemID, @FormType, @ExamName,
  @PatientValue, @CutOffValue, @Result, @Remarks, @RowIndex, @Method, @DateFinished
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('Lab_SaveWithCutOff: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  IF ifnull(@ItemID, '') = '' BEGIN
    SELECT raiserror('Lab_SaveWithCutOff: the examination code of row ' || ifnull(@RowIndex, '') || ' is empty.');
  END
  INSERT INTO tbLabCutOffResult (RequestNum, ItemID, RowIndex, FormType, ExamName, PatientValue, CutOffValue,
                                 Result, Remarks, Method, SavedAt)
  VALUES (@RequestNum, @ItemID, CAST(@RowIndex AS INTEGER), ifnull(@FormType, ''), ifnull(@ExamName, ''),
          ifnull(@PatientValue, ''), ifnull(@CutOffValue, ''), ifnull(@Result, ''), ifnull(@Remarks, ''),
          ifnull(@Method, ''), getdate())
  ON CONFLICT (RequestNum, ItemID) DO UPDATE SET
    RowIndex = excluded.RowIndex, FormType = excluded.FormType, ExamName = excluded.ExamName,
    PatientValue = excluded.PatientValue, CutOffValue = excluded.CutOffValue, Result = excluded.Result,
    Remarks = excluded.Remarks, Method = excluded.Method, SavedAt = excluded.SavedAt;
  EXEC Lab_SaveResultHeaderRow @RequestNum, @LRATime, @SampleSubmitted, @Remarks, @AccessionNum, @Method, @DateFinished;
GO

-- The saved cut-off rows of a request and of the requests of its charge
-- that share its format.
CREATE PROCEDURE Lab_GetResultWithCutOff @RequestNum
AS
  SELECT c.ItemID AS ItemID, c.ExamName AS ExamName, c.PatientValue AS PatientValue,
         c.CutOffValue AS CutOffValue, c.Result AS Result, c.RequestNum AS RequestNum,
         c.Method AS Method, ifnull(i.ProfNum, '') AS ProfNum
    FROM tbLabCutOffResult c
    JOIN tbLabRequest r ON r.RequestNum = c.RequestNum
    LEFT JOIN Build_File..tbCoLabCutOffItem i ON i.ExamCode = r.ExamCode AND i.ItemCode = c.ItemID
   WHERE c.RequestNum IN (
           SELECT rtrim(@RequestNum)
           UNION
           SELECT s.RequestNum
             FROM tbLabRequest o
             JOIN Build_File..tbCoLabExam oe ON oe.Code = o.ExamCode
             JOIN tbLabRequest s ON s.RefNum = o.RefNum
             JOIN Build_File..tbCoLabExam se ON se.Code = s.ExamCode
            WHERE o.RequestNum = rtrim(@RequestNum) AND oe.FormType <> 'P' AND se.FormType = oe.FormType)
   ORDER BY (c.RequestNum <> rtrim(@RequestNum)), c.RequestNum, c.RowIndex;
GO

-- The result items of a new request (and of the requests of its charge
-- that share its format): each examination's items, or the examination
-- itself when it has none.
CREATE PROCEDURE Lab_FormMaker_FillExams @RequestNum, @EntryMode = 0
AS
  SELECT ifnull(i.ItemCode, e.Code) AS ExamId,
         ifnull(i.ItemName, e.ExamName) AS Exam,
         ifnull(i.Unit, '') AS Unit,
         s.RequestNum AS [Lab#]
    FROM tbLabRequest s
    JOIN Build_File..tbCoLabExam e ON e.Code = s.ExamCode
    LEFT JOIN Build_File..tbCoLabCutOffItem i ON i.ExamCode = e.Code
   WHERE s.RequestNum IN (
           SELECT rtrim(@RequestNum)
           UNION
           SELECT x.RequestNum
             FROM tbLabRequest o
             JOIN Build_File..tbCoLabExam oe ON oe.Code = o.ExamCode
             JOIN tbLabRequest x ON x.RefNum = o.RefNum
             JOIN Build_File..tbCoLabExam xe ON xe.Code = x.ExamCode
            WHERE o.RequestNum = rtrim(@RequestNum) AND oe.FormType <> 'P' AND xe.FormType = oe.FormType)
   ORDER BY (s.RequestNum <> rtrim(@RequestNum)), s.RequestNum, i.SortOrder, i.ItemCode;
GO

-- The saved short-form rows (result, unit, remark of the row).
CREATE PROCEDURE Lab_FormMaker_GetResult_ShortForm @RequestNum, @EntryMode = 0
AS
  SELECT t.ExamCode AS ExamId,
         ifnull(i.ItemName, ifnull(e.ExamName, '')) AS Exam,
         t.Result AS Result,
         ifnull(t.Value04, '') AS Unit,
         ifnull(t.Value21, '') AS Remarks,
         t.RequestNum AS RequestNum
    FROM tbLabResult t
    JOIN tbLabRequest r ON r.RequestNum = t.RequestNum
    LEFT JOIN Build_File..tbCoLabCutOffItem i ON i.ExamCode = r.ExamCode AND i.ItemCode = t.ExamCode
    LEFT JOIN Build_File..tbCoLabExam e ON e.Code = t.ExamCode
   WHERE t.GridNum = ''
     AND (t.RequestNum IN (
           SELECT rtrim(@RequestNum)
           UNION
           SELECT x.RequestNum
             FROM tbLabRequest o
             JOIN Build_File..tbCoLabExam oe ON oe.Code = o.ExamCode
             JOIN tbLabRequest x ON x.RefNum = o.RefNum
             JOIN Build_File..tbCoLabExam xe ON xe.Code = x.ExamCode
            WHERE o.RequestNum = rtrim(@RequestNum) AND oe.FormType <> 'P' AND xe.FormType = oe.FormType))
   ORDER BY (t.RequestNum <> rtrim(@RequestNum)), t.RequestNum, CAST(t.RowNum AS INTEGER);
GO

-- The threshold an item's patient's value falls in; no row for a value
-- that is no number.
CREATE PROCEDURE Lab_FormMaker_ThresholdValue @RequestNum, @EntryMode, @PatientValue, @ItemCode
AS
  SELECT t.TValue AS TValue
    FROM Build_File..tbCoLabThreshold t
   WHERE t.ItemCode = @ItemCode
     AND (t.EntryMode IS NULL OR t.EntryMode = CAST(@EntryMode AS INTEGER))
     AND trim(ifnull(@PatientValue, '')) GLOB '*[0-9]*'
     AND NOT trim(ifnull(@PatientValue, '')) GLOB '*[^0-9.]*'
     AND NOT trim(ifnull(@PatientValue, '')) GLOB '*.*.*'
     AND (t.LowValue IS NULL OR CAST(trim(@PatientValue) AS REAL) >= t.LowValue)
     AND (t.HighValue IS NULL OR CAST(trim(@PatientValue) AS REAL) < t.HighValue)
   ORDER BY t.LowValue;
GO

-- The Widal titre table of a request: four antigens at five dilutions, the
-- remarks and the header, its date-times as "mm/dd/yyyy HH:mm AM/PM" texts.
-- The cells are kept in Result1 to Result19 and Result21; Result20 holds the
-- remarks.
CREATE PROCEDURE Lab_Save_Widal
  @RequestNum, @Submitted, @LRATime, @AccessionNum,
  @O20, @O40, @O80, @O160, @O320, @H20, @H40, @H80, @H160, @H320,
  @A20, @A40, @A80, @A160, @A320, @B20, @B40, @B80, @B160, @B320,
  @Method, @Remarks, @Method2, @Finished
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('Lab_Save_Widal: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  DECLARE @SubmittedAt = dbo.fn_LabPickerTextDateTime(@Submitted);
  DECLARE @LRAAt = dbo.fn_LabPickerTextDateTime(@LRATime);
  DECLARE @FinishedAt = dbo.fn_LabPickerTextDateTime(@Finished);
  INSERT INTO tbLabResultValues (RequestNum,
      Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9, Result10,
      Result11, Result12, Result13, Result14, Result15, Result16, Result17, Result18, Result19,
      Result21, Result20, SavedAt)
  VALUES (@RequestNum,
      @O20, @O40, @O80, @O160, @O320, @H20, @H40, @H80, @H160, @H320,
      @A20, @A40, @A80, @A160, @A320, @B20, @B40, @B80, @B160,
      @B320, @Remarks, getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    Result1 = excluded.Result1, Result2 = excluded.Result2, Result3 = excluded.Result3,
    Result4 = excluded.Result4, Result5 = excluded.Result5, Result6 = excluded.Result6,
    Result7 = excluded.Result7, Result8 = excluded.Result8, Result9 = excluded.Result9,
    Result10 = excluded.Result10, Result11 = excluded.Result11, Result12 = excluded.Result12,
    Result13 = excluded.Result13, Result14 = excluded.Result14, Result15 = excluded.Result15,
    Result16 = excluded.Result16, Result17 = excluded.Result17, Result18 = excluded.Result18,
    Result19 = excluded.Result19, Result20 = excluded.Result20, Result21 = excluded.Result21,
    SavedAt = excluded.SavedAt;
  EXEC Lab_SaveResultHeaderRow @RequestNum, @LRAAt, @SubmittedAt, @Remarks, @AccessionNum, @Method, @FinishedAt;
GO

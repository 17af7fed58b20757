-- The procedures of the configurable result forms: the rows of the
-- exam-entry grid and the stored result summary.

-- The rows of the exam-entry grid of a request, always in the columns
-- Code, ExamName, Result, NormalRange, Unit, LowLimit, HighLimit, Extra,
-- RequestNum. A free-text examination (FormType "4") gives the saved lines
-- of the grid (Mode 4: the second grid), or its template in one row; a
-- profile its items; any other format the requests of the charge that share
-- the format, the request itself first. Saved results come with the rows.
CREATE PROCEDURE Lab_ExamEntry_LoadExams @RequestNum, @Mode = 0
AS
  DECLARE @FormType = (SELECT e.FormType FROM tbLabRequest r JOIN Build_File..tbCoLabExam e ON e.Code = r.ExamCode
                        WHERE r.RequestNum = rtrim(@RequestNum));
  DECLARE @Grid = CASE WHEN @Mode = 4 THEN '2' ELSE '1' END;
  IF @FormType = '4' BEGIN
    IF EXISTS (SELECT 1 FROM tbLabResult WHERE RequestNum = rtrim(@RequestNum) AND GridNum = @Grid) BEGIN
      SELECT ifnull(t.Value18, '') AS Code, t.Result AS ExamName, '' AS Result, '' AS NormalRange, '' AS Unit,
             '' AS LowLimit, '' AS HighLimit, '' AS Extra, t.RequestNum AS RequestNum
        FROM tbLabResult t
       WHERE t.RequestNum = rtrim(@RequestNum) AND t.GridNum = @Grid
       ORDER BY CAST(t.RowNum AS INTEGER);
    END
    ELSE BEGIN
      SELECT ifnull(m.TemplateText, '') AS Code, '' AS ExamName, '' AS Result, '' AS NormalRange, '' AS Unit,
             '' AS LowLimit, '' AS HighLimit, '' AS Extra, r.RequestNum AS RequestNum
        FROM tbLabRequest r
        LEFT JOIN Build_File..tbCoLabExamTemplate m ON m.ExamCode = r.ExamCode AND m.GridNum = CAST(@Grid AS INTEGER)
       WHERE r.RequestNum = rtrim(@RequestNum);
    END
  END
  ELSE IF @FormType = 'P' BEGIN
    SELECT i.ItemCode AS Code, i.ItemName AS ExamName,
           ifnull(nullif(t.Result, ''), ifnull(t.Value05, '')) AS Result,
           i.NormalRange AS NormalRange, i.Unit AS Unit, i.LowLimit AS LowLimit, i.HighLimit AS HighLimit,
           i.Extra AS Extra, r.RequestNum AS RequestNum
      FROM tbLabRequest r
      JOIN Build_File..tbCoLabPanelItem i ON i.ExamCode = r.ExamCode
      LEFT JOIN tbLabResult t ON t.RequestNum = r.RequestNum AND t.ExamCode = i.ItemCode AND t.GridNum = ''
     WHERE r.RequestNum = rtrim(@RequestNum)
     ORDER BY i.SortOrder, i.ItemCode;
  END
  ELSE BEGIN
    SELECT s.ExamCode AS Code, e.ExamName AS ExamName,
           ifnull(nullif(t.Result, ''), ifnull(t.Value05, '')) AS Result,
           ifnull(i.NormalRange, '') AS NormalRange, ifnull(i.Unit, '') AS Unit,
           ifnull(i.LowLimit, '') AS LowLimit, ifnull(i.HighLimit, '') AS HighLimit, ifnull(i.Extra, '') AS Extra,
           s.RequestNum AS RequestNum
      FROM tbLabRequest o
      JOIN Build_File..tbCoLabExam oe ON oe.Code = o.ExamCode
      JOIN tbLabRequest s ON s.RefNum = o.RefNum
      JOIN Build_File..tbCoLabExam e ON e.Code = s.ExamCode AND e.FormType = oe.FormType
      LEFT JOIN Build_File..tbCoLabPanelItem i ON i.ExamCode = s.ExamCode AND i.ItemCode = s.ExamCode
      LEFT JOIN tbLabResult t ON t.RequestNum = s.RequestNum AND t.ExamCode = s.ExamCode AND t.GridNum = ''
     WHERE o.RequestNum = rtrim(@RequestNum)
     ORDER BY (s.RequestNum <> o.RequestNum), s.RequestNum;
  END
GO

-- Clears the stored result summary of a request.
CREATE PROCEDURE Lab_DeleteDump_ResultSummary @RequestNum
AS
  DELETE FROM tbLabResultSummary WHERE RequestNum = @RequestNum;
GO

-- Adds one summary text to a request's stored summary (every text is kept,
-- in the order saved).
CREATE PROCEDURE Lab_SaveDump_ResultSummary @RequestNum, @Summary = ''
AS
  INSERT INTO tbLabResultSummary (RequestNum, SummaryText, SavedAt)
  VALUES (@RequestNum, ifnull(@Summary, ''), getdate());
GO

-- The bacteriology form: its standard antibiotic panels, the saved report
-- and its save. A saved row carries no grid of its own: a standard row's
-- grid comes from its key, an added antibiotic's from its place among the
-- saved rows and the request's added rows, which a save replaces with its
-- panel rows.

-- The standard antibiotic list of one panel ("1" to "6") and letter ("A",
-- "B", "C", "U"): nine columns, the row key first, the name third, the
-- three mark cells (empty) last.
CREATE PROCEDURE Lab_Get_Microbiology @Panel, @Letter
AS
  SELECT p.RowKey AS [Key], p.Code AS Code, t.Description AS Antibiotic, p.Panel AS Panel,
         p.Letter AS [Group], '' AS Added, '' AS S, '' AS I, '' AS R
    FROM tbLab_BuildMicroPanel p
    JOIN tbLab_BuildMicroTesting t ON t.Code = p.Code
   WHERE p.Panel = trim(@Panel) AND p.Letter = trim(@Letter)
   ORDER BY p.SortOrder, t.Description;
GO

-- The grid (1 to 8) of a panel and letter in an organism group; Null when
-- the panel is not one of the group's two.
CREATE FUNCTION fn_LabMicroGrid @Panel, @Letter, @Group
AS
  SELECT CASE WHEN instr('ABCU', upper(trim(@Letter))) > 0
               AND CAST(@Panel AS INTEGER) - 2 * @Group BETWEEN 1 AND 2
              THEN (instr('ABCU', upper(trim(@Letter))) - 1) * 2 + CAST(@Panel AS INTEGER) - 2 * @Group
         END;
GO

-- The saved report of a request.
--   mode "2": every saved row, in the order saved (the first is the header row).
--   mode "3": the saved rows of one panel and letter, the nine columns of a
--             panel grid, marks in the last three.
CREATE PROCEDURE Lab_GetResultMicrobiology @RequestNum, @Mode, @Panel, @Letter, @Blank
AS
  IF @Mode = '2' BEGIN
    SELECT Culture, Isolate, ResultS, ResultI, ResultR, FormType, PreSpecimen, PreTest, PreSite,
           PreOther1, PreOther2, PreReport, FinalSpecimen, FinalTest, FinalSite, FinalOther1, FinalOther2,
           FinalReport, Others, RowKey, Code, Antibiotic
      FROM tbLABResultMicrobiology
     WHERE RequestNum = rtrim(@RequestNum)
     ORDER BY RowNum;
  END
  ELSE IF @Mode = '3' BEGIN
    -- An added antibiotic lies in a grid from the one of the standard row
    -- before it to the one before the standard row after it; the added rows
    -- (targets) say which. Rows of one antibiotic in one such stretch were
    -- saved in grid order, so the n-th of them takes the n-th lowest target.
    -- Without one it stays in the grid before it.
    WITH saved AS (
      SELECT r.RowNum, r.RowKey, r.Code, r.Antibiotic, r.StdGrid, r.ResultS, r.ResultI, r.ResultR,
             ifnull((SELECT b.StdGrid FROM tbLABResultMicrobiology b
                      WHERE b.RequestNum = r.RequestNum AND b.RowNum < r.RowNum AND b.StdGrid IS NOT NULL
                      ORDER BY b.RowNum DESC LIMIT 1), 1) AS FromGrid,
             ifnull((SELECT a.StdGrid FROM tbLABResultMicrobiology a
                      WHERE a.RequestNum = r.RequestNum AND a.RowNum > r.RowNum AND a.StdGrid IS NOT NULL
                      ORDER BY a.RowNum LIMIT 1), 9) - 1 AS ToGrid
        FROM tbLABResultMicrobiology r
       WHERE r.RequestNum = rtrim(@RequestNum)
    ), ranked AS (
      SELECT s.*,
             (SELECT count(*) FROM saved o
               WHERE o.RowKey = s.RowKey AND o.StdGrid IS NULL AND o.FromGrid = s.FromGrid
                 AND o.RowNum < s.RowNum) AS AddRank
        FROM saved s
    ), placed AS (
      SELECT s.*,
             ifnull(s.StdGrid,
                    ifnull((SELECT d.Target FROM tbLABResultMicrobiologyAdd d
                             WHERE d.RequestNum = rtrim(@RequestNum) AND d.RowKey = s.RowKey
                               AND d.Target BETWEEN s.FromGrid AND max(s.FromGrid, s.ToGrid)
                               AND (SELECT count(*) FROM tbLABResultMicrobiologyAdd e
                                     WHERE e.RequestNum = d.RequestNum AND e.RowKey = d.RowKey
                                       AND e.Target BETWEEN s.FromGrid AND max(s.FromGrid, s.ToGrid)
                                       AND (e.Target < d.Target OR (e.Target = d.Target AND e.AddNum < d.AddNum)))
                                   = s.AddRank),
                           s.FromGrid)) AS Grid
        FROM ranked s
    )
    SELECT RowKey AS [Key], Code, Antibiotic,
           CASE WHEN StdGrid IS NULL THEN CAST(Grid AS TEXT) ELSE trim(@Panel) END AS Panel,
           upper(trim(@Letter)) AS [Group], '' AS Added, ResultS AS S, ResultI AS I, ResultR AS R
      FROM placed
     WHERE Grid = fn_LabMicroGrid(@Panel, @Letter,
                                  ifnull((SELECT CAST(nullif(trim(m.FormType), '') AS INTEGER)
                                            FROM tbLABResultMicrobiology m
                                           WHERE m.RequestNum = rtrim(@RequestNum)
                                           ORDER BY m.RowNum LIMIT 1), 0))
     ORDER BY RowNum;
  END
GO

-- One saved row: the request, the row key, the culture digits, the
-- isolate, the three marks, the organism group and the report texts.
CREATE PROCEDURE LAB_Save_ResultMicrobiology
  @RequestNum, @RowKey, @Culture, @Isolate, @ResultS, @ResultI, @ResultR, @FormType,
  @PreSpecimen, @PreTest, @PreSite, @PreOther1, @PreOther2, @PreReport,
  @FinalSpecimen, @FinalTest, @FinalSite, @FinalOther1, @FinalOther2, @FinalReport, @Others
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('LAB_Save_ResultMicrobiology: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  DECLARE @Group = ifnull(CAST(nullif(trim(@FormType), '') AS INTEGER), 0);
  INSERT INTO tbLABResultMicrobiology (RequestNum, RowKey, Code, Antibiotic, StdGrid, Culture, Isolate,
                                       ResultS, ResultI, ResultR, FormType, PreSpecimen, PreTest, PreSite,
                                       PreOther1, PreOther2, PreReport, FinalSpecimen, FinalTest, FinalSite,
                                       FinalOther1, FinalOther2, FinalReport, Others, SavedAt)
  VALUES (@RequestNum, ifnull(@RowKey, ''),
          ifnull((SELECT p.Code FROM tbLab_BuildMicroPanel p WHERE p.RowKey = @RowKey),
                 substr(ifnull(@RowKey, ''), 3)),
          ifnull(ifnull((SELECT t.Description FROM tbLab_BuildMicroPanel p
                           JOIN tbLab_BuildMicroTesting t ON t.Code = p.Code WHERE p.RowKey = @RowKey),
                        (SELECT t.Description FROM tbLab_BuildMicroTesting t WHERE '00' || t.Code = @RowKey)), ''),
          (SELECT fn_LabMicroGrid(p.Panel, p.Letter, @Group) FROM tbLab_BuildMicroPanel p WHERE p.RowKey = @RowKey),
          ifnull(@Culture, ''), ifnull(@Isolate, ''), ifnull(@ResultS, ''), ifnull(@ResultI, ''),
          ifnull(@ResultR, ''), ifnull(@FormType, ''), ifnull(@PreSpecimen, ''), ifnull(@PreTest, ''),
          ifnull(@PreSite, ''), ifnull(@PreOther1, ''), ifnull(@PreOther2, ''), ifnull(@PreReport, ''),
          ifnull(@FinalSpecimen, ''), ifnull(@FinalTest, ''), ifnull(@FinalSite, ''),
          ifnull(@FinalOther1, ''), ifnull(@FinalOther2, ''), ifnull(@FinalReport, ''), ifnull(@Others, ''),
          getdate());
  EXEC Lab_SaveResultHeaderFromLogbook @RequestNum;
GO

-- An antibiotic added to a panel: the request, the row key ("00" and the
-- code), the code, the name, the target grid ("1" to "8") and its letter.
CREATE PROCEDURE LAB_Save_ResultMicrobiologyAdd @RequestNum, @RowKey, @Code, @Antibiotic, @Target, @Letter
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('LAB_Save_ResultMicrobiologyAdd: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  INSERT INTO tbLABResultMicrobiologyAdd (RequestNum, RowKey, Code, Antibiotic, Target, Letter, SavedAt)
  VALUES (@RequestNum, ifnull(@RowKey, ''), ifnull(@Code, ''), ifnull(@Antibiotic, ''),
          CAST(nullif(trim(ifnull(@Target, '')), '') AS INTEGER), ifnull(@Letter, ''), getdate());
GO

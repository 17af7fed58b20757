-- Procedures of the sign-off dialog, the pickers and the reagent panel.

-- The technologist recorded for a request: the last sign-off, else the
-- logbook's technologist, else the technologist who logged the request.
-- MedTech reads "LAST, FIRST MIDDLE" (Null when the id is no technologist).
CREATE PROCEDURE Lab_GetSelectedMedtech @RequestNum
AS
  SELECT t.MedTechID AS MedTechID,
         CASE WHEN m.EmployeeID IS NULL THEN NULL
              ELSE m.LastName || ', ' || m.FirstName || ' ' || m.MiddleName END AS MedTech,
         m.License AS license
  FROM (SELECT s.MedTechID AS MedTechID, 1 AS Rank
          FROM tbLabSignOff s WHERE s.RequestNum = @RequestNum
        UNION ALL
        SELECT l.MedTechID, 2
          FROM tbLabLogbook l WHERE l.RequestNum = @RequestNum AND ifnull(l.MedTechID, '') <> ''
        UNION ALL
        SELECT l.LoggedBy, 3
          FROM tbLabLogbook l JOIN Build_File..tbCoMedTech x ON x.EmployeeID = l.LoggedBy
          WHERE l.RequestNum = @RequestNum) t
       LEFT JOIN Build_File..tbCoMedTech m ON m.EmployeeID = t.MedTechID
  ORDER BY t.Rank
  LIMIT 1;
GO

-- The pathologist proposed for a request: the one it was signed off with,
-- else the logbook's, else the head of the examination's section, else the
-- laboratory's head. SECTIONHEAD is the doctor's name as the dialog shows it.
CREATE PROCEDURE Lab_GetDefaultPatho @RequestNum
AS
  SELECT n.DoctorName AS SECTIONHEAD, d.DoctorID AS Pathologist
  FROM (SELECT s.PathologistID AS DoctorID, 1 AS Rank
          FROM tbLabSignOff s WHERE s.RequestNum = @RequestNum
        UNION ALL
        SELECT l.PathologistID, 2
          FROM tbLabLogbook l WHERE l.RequestNum = @RequestNum AND ifnull(l.PathologistID, '') <> ''
        UNION ALL
        SELECT h.DoctorID, 3
          FROM tbLabRequest r
               JOIN Build_File..tbCoLabExam e ON e.Code = r.ExamCode
               JOIN Build_File..tbCoLabSectionHead h ON h.SectionID = e.SectionID
          WHERE r.RequestNum = @RequestNum
        UNION ALL
        SELECT x.DoctorID, 4
          FROM tbLabRequest r, Build_File..tbCoDoctor x
          WHERE r.RequestNum = @RequestNum AND x.IsSectionHead <> 0 AND x.IsPathologist <> 0) t
       JOIN Build_File..tbCoDoctor d ON d.DoctorID = t.DoctorID
       JOIN Build_File..vwCoDoctorName n ON n.DoctorID = d.DoctorID
  ORDER BY t.Rank, d.DoctorID
  LIMIT 1;
GO

-- Records who signed a request off; a second sign-off replaces the first.
-- The logbook row, where there is one, takes the same pair.
CREATE PROCEDURE Lab_UpdateMedTech @RequestNum, @MedTechID, @Pathologist
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('Request not found: ' || ifnull(@RequestNum, ''));
  END
  IF NOT EXISTS (SELECT 1 FROM Build_File..tbCoMedTech WHERE EmployeeID = @MedTechID) BEGIN
    SELECT raiserror('Unknown medical technologist: ' || ifnull(@MedTechID, ''));
  END
  IF NOT EXISTS (SELECT 1 FROM Build_File..tbCoDoctor WHERE DoctorID = @Pathologist) BEGIN
    SELECT raiserror('Unknown pathologist: ' || ifnull(@Pathologist, ''));
  END
  INSERT INTO tbLabSignOff (RequestNum, MedTechID, PathologistID, SignedAt)
    VALUES (@RequestNum, @MedTechID, @Pathologist, getdate())
    ON CONFLICT (RequestNum) DO UPDATE
      SET MedTechID = excluded.MedTechID, PathologistID = excluded.PathologistID, SignedAt = excluded.SignedAt;
  UPDATE tbLabLogbook SET MedTechID = @MedTechID, PathologistID = @Pathologist
    WHERE RequestNum = @RequestNum;
GO

-- Technologists whose last name starts with the search text (or whose id it
-- is), for the technologist list: a narrow mark column, then id, last,
-- first and middle name and licence.
CREATE PROCEDURE Lab_SearchMedTech @Search = ''
AS
  SELECT '' AS Mark, m.EmployeeID AS EmployeeID, m.LastName AS LastName, m.FirstName AS FirstName,
         m.MiddleName AS MiddleName, m.License AS License
  FROM Build_File..tbCoMedTech m
  WHERE m.LastName LIKE ifnull(@Search, '') || '%' OR m.EmployeeID = @Search
  ORDER BY m.LastName, m.FirstName, m.EmployeeID;
GO

-- Doctors ("1") or pathologists ("2") whose last or first name starts with
-- the search text (or whose code it is): code, specialty, last, first and
-- middle name.
CREATE PROCEDURE Lab_SearchDoctor @Kind, @Search = ''
AS
  SELECT d.DoctorID AS DoctorID, d.Specialty AS Specialty, ifnull(d.LastName, '') AS LastName,
         ifnull(d.FirstName, '') AS FirstName, ifnull(d.MiddleName, '') AS MiddleName
  FROM Build_File..tbCoDoctor d
  WHERE (CAST(@Kind AS TEXT) <> '2' OR d.IsPathologist <> 0)
    AND (ifnull(d.LastName, '') LIKE ifnull(@Search, '') || '%'
         OR ifnull(d.FirstName, '') LIKE ifnull(@Search, '') || '%'
         OR d.DoctorID = @Search)
  ORDER BY ifnull(d.LastName, ''), d.FirstName, d.DoctorID;
GO

-- Technologists for the remarks dialog: mode 0 by the start of the last name
-- or the id, any other mode by a part of "LAST, FIRST".
CREATE PROCEDURE sp_listsearchmedtech @Mode, @Search = ''
AS
  SELECT m.EmployeeID AS MedTechID, m.LastName AS LastName, m.FirstName AS Firstname,
         m.MiddleName AS MiddleName
  FROM Build_File..tbCoMedTech m
  WHERE (CAST(@Mode AS INTEGER) = 0
         AND (m.LastName LIKE ifnull(@Search, '') || '%' OR m.EmployeeID = @Search))
     OR (CAST(@Mode AS INTEGER) <> 0
         AND (m.LastName || ', ' || m.FirstName) LIKE '%' || ifnull(@Search, '') || '%')
  ORDER BY m.LastName, m.FirstName, m.EmployeeID;
GO

-- The reagent consumption already booked on the stock card for a request
-- (@Reference is "L" and the request number): one row per reagent booked.
-- The index is named: with statistics taken while the stock card was small,
-- the planner would read the whole stock card.
CREATE PROCEDURE Lab_CheckReagents @RefNum, @Reference
AS
  SELECT substr(c.Arg02, 2) AS ReagentCode, r.Reagent AS MachineDescription, r.Reagent AS Reagent,
         count(*) AS ItemCount
  FROM Inventory..tbStockCard c INDEXED BY ixStockCard_Reference
       LEFT JOIN Build_File..TbCoLabReagents r ON 'M' || r.ReagentCode = c.Arg02
  WHERE c.Arg07 = @RefNum AND c.Arg03 = @Reference
  GROUP BY c.Arg02
  ORDER BY min(c.StockCardID);
GO

-- Reagents of an examination and the items they consume, by mode:
--   "3" the reagents an examination may use (@Code the examination; the
--       examination's usual reagent @ReagentCode first), column Reagent;
--   "1" the items of reagent @ReagentCode for examination @Code;
--   "4" the items of reagent @ReagentCode for every examination of the
--       charge @Code, quantities added up.
-- Modes "1" and "4" name the item's code both ReagentCode and ItemCode, and
-- give its supplier and the reagent's machine, for both kinds of result form.
CREATE PROCEDURE Lab_Inv_RetrieveReagent_PerExam @Mode, @Code, @Blank = '', @ReagentCode = ''
AS
  IF CAST(@Mode AS TEXT) = '3' BEGIN
    SELECT r.Reagent AS Reagent, r.ReagentCode AS ReagentCode, r.MachineCode AS MachineCode
    FROM Build_File..tbCoLabExamReagent er
         JOIN Build_File..TbCoLabReagents r ON r.ReagentCode = er.ReagentCode
    WHERE er.ExamCode = @Code
    ORDER BY CASE WHEN r.ReagentCode = @ReagentCode THEN 0 ELSE 1 END, er.Preferred DESC, r.Reagent;
  END
  ELSE IF CAST(@Mode AS TEXT) = '1' BEGIN
    SELECT i.ItemCode AS ReagentCode, i.ItemName AS ItemName, i.Unit AS Unit,
           ri.Quantity * er.Quantity AS Quantity, i.UnitPrice AS Amount, i.SupplierName AS Suppliername,
           i.ItemCode AS ItemCode, r.MachineCode AS MachineCode
    FROM Build_File..tbCoLabExamReagent er
         JOIN Build_File..TbCoLabReagents r ON r.ReagentCode = er.ReagentCode
         JOIN Inventory..tbInvReagentItem ri ON ri.ReagentCode = er.ReagentCode
         JOIN Inventory..tbInvItem i ON i.ItemCode = ri.ItemCode
    WHERE er.ExamCode = @Code AND er.ReagentCode = @ReagentCode
    ORDER BY ri.SortOrder, ri.ItemCode;
  END
  ELSE IF CAST(@Mode AS TEXT) = '4' BEGIN
    SELECT i.ItemCode AS ItemCode, i.ItemName AS ItemName, i.Unit AS Unit,
           sum(ri.Quantity * er.Quantity) AS Quantity, i.UnitPrice AS Amount, r.MachineCode AS MachineCode,
           i.ItemCode AS ReagentCode, i.SupplierName AS Suppliername
    FROM tbLabRequest q
         JOIN Build_File..tbCoLabExamReagent er ON er.ExamCode = q.ExamCode AND er.ReagentCode = @ReagentCode
         JOIN Build_File..TbCoLabReagents r ON r.ReagentCode = er.ReagentCode
         JOIN Inventory..tbInvReagentItem ri ON ri.ReagentCode = er.ReagentCode
         JOIN Inventory..tbInvItem i ON i.ItemCode = ri.ItemCode
    WHERE q.RefNum = @Code
    GROUP BY i.ItemCode
    ORDER BY min(ri.SortOrder), i.ItemCode;
  END
  ELSE BEGIN
    SELECT raiserror('Lab_Inv_RetrieveReagent_PerExam: unknown mode ' || ifnull(@Mode, ''));
  END
GO

-- Procedures of the code-search server.

-- Doctors whose code starts with, or whose name contains, the search text
-- (all doctors for an empty text). @Scope "A" searches every doctor, "P"
-- only pathologists.
CREATE PROCEDURE Build_File.dbo.Search_Doctors @Search = '', @Scope = 'A'
AS
  SELECT d.DoctorID AS DoctorID, n.DoctorName AS Doctor, d.Specialty AS Specialty
  FROM tbCoDoctor d JOIN vwCoDoctorName n ON n.DoctorID = d.DoctorID
  WHERE (@Scope <> 'P' OR d.IsPathologist <> 0)
    AND (@Search = ''
         OR d.DoctorID LIKE @Search || '%'
         OR d.LastName LIKE '%' || @Search || '%'
         OR d.FirstName LIKE '%' || @Search || '%'
         OR n.DoctorName LIKE '%' || @Search || '%')
  ORDER BY d.LastName, d.FirstName, d.DoctorID;
GO

-- Normal-value sets of one result item (of every item when @ExamCode is
-- empty) whose set code, reagent code or reagent name matches the search text.
CREATE PROCEDURE Build_File.dbo.Search_NormalValueSets @ExamCode = '', @Search = ''
AS
  SELECT s.SetCode AS Code, s.ExamCode AS ExamCode, ifnull(e.ExamName, '') AS ExamName,
         s.ReagentCode AS ReagentCode, ifnull(r.Reagent, '') AS Reagent,
         s.sNValue AS sNValue, s.sMin AS sMin, s.sMax AS sMax, s.sUnit AS sUnit,
         s.CNValue AS CNValue, s.CMin AS CMin, s.CMax AS CMax, s.CUnit AS CUnit,
         s.Factor AS Factor, s.FormType AS FormType
  FROM tbCoLabNormalValueSet s
       LEFT JOIN tbCoLabExam e ON e.Code = s.ExamCode
       LEFT JOIN TbCoLabReagents r ON r.ReagentCode = s.ReagentCode
  WHERE (@ExamCode = '' OR s.ExamCode = @ExamCode)
    AND (@Search = ''
         OR s.SetCode LIKE @Search || '%'
         OR s.ReagentCode LIKE @Search || '%'
         OR ifnull(r.Reagent, '') LIKE '%' || @Search || '%')
  ORDER BY s.ExamCode, ifnull(r.Reagent, ''), s.SetCode;
GO

-- Whether a result item has normal-value sets of its own.
CREATE PROCEDURE Build_File.dbo.Search_CountNormalValueSets @ExamCode
AS
  SELECT count(*) AS SetCount FROM tbCoLabNormalValueSet WHERE ExamCode = @ExamCode;
GO

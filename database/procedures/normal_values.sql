-- Procedures of the normal-values result form: the rows it fills a request
-- with (saved, default or of an instrument), the normal values by reagent
-- and sex and by age bracket, and the save of one result row.

-- The saved result rows of a request, in the order they were saved.
CREATE PROCEDURE Lab_FormMaker_GetResult_ReagentValues @RequestNum
AS
  SELECT v.RequestNum AS RequestNum, v.ExamCode AS Examcode,
         ifnull(e.ExamName, v.ExamCode) AS ExamName,
         v.sResult AS sResult, v.sNValues AS sNValues, v.sUnit AS sUnit,
         v.sMin AS sMin, v.sMax AS sMax,
         v.CResult AS CResult, v.cNValues AS cNValues, v.CUnit AS CUnit,
         v.CMin AS CMin, v.CMax AS CMax, v.Factor AS Factor, v.FormType AS FormType
  FROM tbLabResultNormalValues v
  LEFT JOIN Build_File..tbCoLabExam e ON e.Code = v.ExamCode
  WHERE v.RequestNum = rtrim(@RequestNum)
  ORDER BY v.RowNum;
GO

-- The result items of a new request with their default normal values: the
-- patient's own sex where the item has values for it, else those for both.
-- An examination without items of its own is its single item.
CREATE PROCEDURE Lab_FormMaker_FillReagentValues @RequestNum, @EntryMode = 0
AS
  SELECT r.RequestNum AS RequestNum, e.Code AS Code, e.ExamName AS Exam,
         n.sNValue AS sNValue, n.sUnit AS sUnit, n.sMin AS sMin, n.sMax AS sMax,
         n.CNValue AS CNValue, n.CUnit AS CUnit, n.CMin AS CMin, n.CMax AS CMax,
         n.Factor AS Factor, ifnull(n.FormType, e.FormType) AS FormType
  FROM tbLabRequest r
  JOIN Patient_Data..tbPatient p ON p.HospNum = r.HospNum
  LEFT JOIN Build_File..tbCoLabExamItem i ON i.ExamCode = r.ExamCode
  JOIN Build_File..tbCoLabExam e ON e.Code = ifnull(i.ItemCode, r.ExamCode)
  LEFT JOIN Build_File..tbCoLabNormalValue n
    ON n.ItemCode = e.Code
   AND n.Sex = (SELECT max(x.Sex) FROM Build_File..tbCoLabNormalValue x
                WHERE x.ItemCode = e.Code AND x.Sex IN ('', upper(substr(p.Sex, 1, 1))))
  WHERE r.RequestNum = rtrim(@RequestNum)
  ORDER BY ifnull(i.SortOrder, 0), e.Code;
GO

-- The result items of a request with the normal values of an instrument;
-- items the instrument has none for keep their default normal values (so
-- an empty instrument gives the default rows).
CREATE PROCEDURE Lab_FormMaker_FillInstrumentValues @RequestNum, @InstrumentID, @EntryMode = 0
AS
  SELECT r.RequestNum AS RequestNum, e.Code AS Code, e.ExamName AS Exam,
         CASE WHEN iv.ItemCode IS NULL THEN n.sNValue ELSE iv.sNValue END AS sNValue,
         CASE WHEN iv.ItemCode IS NULL THEN n.sUnit ELSE iv.sUnit END AS sUnit,
         CASE WHEN iv.ItemCode IS NULL THEN n.sMin ELSE iv.sMin END AS sMin,
         CASE WHEN iv.ItemCode IS NULL THEN n.sMax ELSE iv.sMax END AS sMax,
         CASE WHEN iv.ItemCode IS NULL THEN n.CNValue ELSE iv.CNValue END AS CNValue,
         CASE WHEN iv.ItemCode IS NULL THEN n.CUnit ELSE iv.CUnit END AS CUnit,
         CASE WHEN iv.ItemCode IS NULL THEN n.CMin ELSE iv.CMin END AS CMin,
         CASE WHEN iv.ItemCode IS NULL THEN n.CMax ELSE iv.CMax END AS CMax,
         CASE WHEN iv.ItemCode IS NULL THEN n.Factor ELSE iv.Factor END AS Factor,
         CASE WHEN iv.ItemCode IS NULL THEN ifnull(n.FormType, e.FormType)
              ELSE iv.FormType END AS FormType
  FROM tbLabRequest r
  JOIN Patient_Data..tbPatient p ON p.HospNum = r.HospNum
  LEFT JOIN Build_File..tbCoLabExamItem i ON i.ExamCode = r.ExamCode
  JOIN Build_File..tbCoLabExam e ON e.Code = ifnull(i.ItemCode, r.ExamCode)
  LEFT JOIN tbLabInstrumentNValue iv
    ON iv.InstrumentID = rtrim(ifnull(@InstrumentID, '')) AND iv.ItemCode = e.Code
  LEFT JOIN Build_File..tbCoLabNormalValue n
    ON n.ItemCode = e.Code
   AND n.Sex = (SELECT max(x.Sex) FROM Build_File..tbCoLabNormalValue x
                WHERE x.ItemCode = e.Code AND x.Sex IN ('', upper(substr(p.Sex, 1, 1))))
  WHERE r.RequestNum = rtrim(@RequestNum)
  ORDER BY ifnull(i.SortOrder, 0), e.Code;
GO

-- The SI limits a reagent gives a result item, for men and for women.
CREATE PROCEDURE Lab_BF_GetReagentNValues @Code, @ReagentCode
AS
  SELECT MaleMinValue AS Maleminvalue, MaleMaxValue AS MaleMaxVAlue,
         FemaleMinValue AS feMaleminvalue, FemaleMaxValue AS feMaleMaxVAlue,
         SIUnit AS SIUnit
  FROM Build_File..tbCoLabReagentNValue
  WHERE ItemCode = rtrim(@Code) AND ReagentCode = rtrim(@ReagentCode);
GO

-- With an empty bracket: the age brackets in their order (with the ages
-- each holds). With a bracket number: the normal values of the result item
-- for that bracket.
CREATE PROCEDURE Lab_BF_GetAgeNValues @Code, @AgeCode = ''
AS
  IF trim(ifnull(@AgeCode, '')) = '' BEGIN
    SELECT Age AS Age, BracketNo AS BracketNo, FromYears AS FromYears, ToYears AS ToYears
    FROM Build_File..tbCoLabAgeBracket
    ORDER BY BracketNo;
  END
  ELSE BEGIN
    SELECT RangeValue AS RangeValue, MinValue AS MinValue, MaxValue AS MaxValue, Unit AS Unit,
           CRangeValue AS CRangeValue, CMinValue AS CMinValue, CMaxValue AS CMaxValue,
           ConversionUnit AS ConversionUnit, ConversionFactor AS ConversionFactor
    FROM Build_File..tbCoLabAgeNormalValue
    WHERE ItemCode = rtrim(@Code) AND BracketNo = CAST(trim(@AgeCode) AS INTEGER);
  END
GO

-- Whether a result item has normal values by age (1) or not (0).
CREATE PROCEDURE fn_LabIsAgeNValueFormat @Code
AS
  SELECT EXISTS (SELECT 1 FROM Build_File..tbCoLabAgeNormalValue
                 WHERE ItemCode = rtrim(@Code)) AS IsAge;
GO

-- The age bracket a reagent kit is made for, as the index of the form's
-- bracket list (0 for the first bracket); no row for other kits.
CREATE PROCEDURE Lab_GetAgeCode @ReagentCode
AS
  SELECT BracketNo - 1 AS AgeCode
  FROM Build_File..tbCoLabReagentAgeBracket
  WHERE ReagentCode = rtrim(ifnull(@ReagentCode, ''));
GO

-- The reagent normal-value sets offered for an examination or its items.
CREATE PROCEDURE Lab_BF_SearchReagentNValues @Code
AS
  SELECT s.SetCode AS SetCode, s.ExamCode AS ExamCode, s.ReagentCode AS ReagentCode,
         ifnull(g.Reagent, '') AS Reagent
  FROM Build_File..tbCoLabNormalValueSet s
  LEFT JOIN Build_File..TbCoLabReagents g ON g.ReagentCode = s.ReagentCode
  WHERE s.ExamCode = rtrim(@Code)
     OR s.ExamCode IN (SELECT ItemCode FROM Build_File..tbCoLabExamItem
                       WHERE ExamCode = rtrim(@Code))
  ORDER BY s.ExamCode, s.SetCode;
GO

-- Saves one result row of a request. The first row (@RowNum 1) replaces
-- the rows saved before, so a re-save with fewer rows leaves none behind.
-- The header takes the values of the save (its instrument stays), the
-- request is logged when it is not yet, and "Y" marks it verified.
-- Each side gets a flag: L below its lower limit, H above its upper one.
CREATE PROCEDURE Lab_FormMaker_SaveResultWithNormalValues
  @RequestNum, @ExamCode, @sResult, @sNValue, @sUnit, @sMin, @sMax,
  @CResult, @CNValue, @CUnit, @CMin, @CMax, @Factor, @FormType, @RowNum,
  @AccessionNum, @Remarks, @SampleSubmitted, @LRATime, @LogbookValue,
  @EmployeeCode, @Verified, @Method, @DateFinished
AS
  IF ifnull(trim(@RequestNum), '') = '' BEGIN
    SELECT raiserror('Lab_FormMaker_SaveResultWithNormalValues: the request number is missing.');
  END
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = rtrim(@RequestNum)) BEGIN
    SELECT raiserror('Lab_FormMaker_SaveResultWithNormalValues: no such request.');
  END
  DECLARE @Row = CAST(trim(@RowNum) AS INTEGER);
  DECLARE @sFlag = CASE
      WHEN trim(ifnull(@sResult, '')) = '' OR trim(@sResult) GLOB '*[^0-9.]*'
           OR trim(@sResult) GLOB '*.*.*' OR trim(@sResult) NOT GLOB '*[0-9]*' THEN ''
      WHEN trim(ifnull(@sMin, '')) GLOB '*[0-9]*' AND trim(@sMin) NOT GLOB '*[^0-9.]*'
           AND CAST(trim(@sResult) AS REAL) < CAST(trim(@sMin) AS REAL) THEN 'L'
      WHEN trim(ifnull(@sMax, '')) GLOB '*[0-9]*' AND trim(@sMax) NOT GLOB '*[^0-9.]*'
           AND CAST(trim(@sResult) AS REAL) > CAST(trim(@sMax) AS REAL) THEN 'H'
      ELSE '' END;
  DECLARE @CFlag = CASE
      WHEN trim(ifnull(@CResult, '')) = '' OR trim(@CResult) GLOB '*[^0-9.]*'
           OR trim(@CResult) GLOB '*.*.*' OR trim(@CResult) NOT GLOB '*[0-9]*' THEN ''
      WHEN trim(ifnull(@CMin, '')) GLOB '*[0-9]*' AND trim(@CMin) NOT GLOB '*[^0-9.]*'
           AND CAST(trim(@CResult) AS REAL) < CAST(trim(@CMin) AS REAL) THEN 'L'
      WHEN trim(ifnull(@CMax, '')) GLOB '*[0-9]*' AND trim(@CMax) NOT GLOB '*[^0-9.]*'
           AND CAST(trim(@CResult) AS REAL) > CAST(trim(@CMax) AS REAL) THEN 'H'
      ELSE '' END;
  IF @Row = 1 BEGIN
    DELETE FROM tbLabResultNormalValues WHERE RequestNum = rtrim(@RequestNum);
  END
  INSERT OR REPLACE INTO tbLabResultNormalValues (
    RequestNum, RowNum, ExamCode, sResult, sNValues, sUnit, sMin, sMax, sFlag,
    CResult, cNValues, CUnit, CMin, CMax, CFlag, Factor, FormType, Verified, SavedBy, SavedAt)
  VALUES (
    rtrim(@RequestNum), @Row, ifnull(@ExamCode, ''), ifnull(@sResult, ''), ifnull(@sNValue, ''),
    ifnull(@sUnit, ''), ifnull(@sMin, ''), ifnull(@sMax, ''), @sFlag,
    ifnull(@CResult, ''), ifnull(@CNValue, ''), ifnull(@CUnit, ''), ifnull(@CMin, ''),
    ifnull(@CMax, ''), @CFlag, ifnull(@Factor, ''), ifnull(@FormType, ''),
    CASE WHEN @Verified = 'Y' THEN 'Y' ELSE 'N' END, ifnull(@EmployeeCode, ''), getdate());
  INSERT INTO tbLabResultHeader (
    RequestNum, LRATime, SampleSubmitted, ResultDate, Remarks, AccessionNum, Method,
    DateFinished, SavedBy, SavedAt)
  VALUES (
    rtrim(@RequestNum), @LRATime, @SampleSubmitted, getdate(), ifnull(@Remarks, ''),
    ifnull(@AccessionNum, ''), ifnull(@Method, ''), @DateFinished, ifnull(@EmployeeCode, ''),
    getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    LRATime = excluded.LRATime, SampleSubmitted = excluded.SampleSubmitted,
    ResultDate = excluded.ResultDate, Remarks = excluded.Remarks,
    AccessionNum = excluded.AccessionNum, Method = excluded.Method,
    DateFinished = excluded.DateFinished, SavedBy = excluded.SavedBy, SavedAt = excluded.SavedAt;
  IF NOT EXISTS (SELECT 1 FROM tbLabLogbook WHERE RequestNum = rtrim(@RequestNum)) BEGIN
    INSERT INTO tbLabLogbook (RequestNum, IDNum, LoggedBy, SampleSubmitted, LRATime, AccessionNum,
                              ExtraValue, LoggedAt)
    SELECT r.RequestNum, ifnull(r.IDNum, ''), ifnull(@EmployeeCode, ''), @SampleSubmitted,
           @LRATime, ifnull(@AccessionNum, ''), @LogbookValue, getdate()
    FROM tbLabRequest r WHERE r.RequestNum = rtrim(@RequestNum);
    UPDATE tbLabRequest SET Status = 'L' WHERE RequestNum = rtrim(@RequestNum) AND Status = 'R';
  END
  IF @Verified = 'Y' BEGIN
    UPDATE tbLabLogbook SET Verified = 1, VerifiedBy = ifnull(@EmployeeCode, ''), VerifiedAt = getdate()
    WHERE RequestNum = rtrim(@RequestNum) AND Verified = 0;
    UPDATE tbLabRequest SET Status = 'V' WHERE RequestNum = rtrim(@RequestNum);
  END
GO

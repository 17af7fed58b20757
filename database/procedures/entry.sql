-- Loaders of the request context and the shared services.

-- The request row: request, patient, visit, examination and doctors, in the
-- column order the loader copies them. Text columns never hold Null.
CREATE PROCEDURE Lab_Get_PatientInformation @RequestNum
AS
  SELECT
    r.HospNum AS HospNum,
    ifnull(r.IDNum, '') AS IDNum,
    p.LastName || ', ' || p.FirstName
      || CASE WHEN p.MiddleName <> '' THEN ' ' || p.MiddleName ELSE '' END AS PatientName,
    p.Sex AS Sex,
    CASE WHEN p.BirthDate IS NULL THEN ''
         ELSE CAST((CAST(strftime('%Y', ifnull(r.RequestDate, getdate())) AS INTEGER)
                    - CAST(strftime('%Y', p.BirthDate) AS INTEGER)
                    - (strftime('%m-%d', ifnull(r.RequestDate, getdate())) < strftime('%m-%d', p.BirthDate)))
                   AS TEXT) END AS Age,
    p.CivilStatus AS CivilStatus,
    ifnull(v.RoomID, '') AS RoomID,
    ifnull(v.Class, '') AS Class,
    ifnull(v.Ward, '') AS Ward,
    r.RequestDate AS requestdate,
    ifnull(dr.DoctorName, '') AS Doctor,
    r.Rush AS Rush,
    r.RefNum AS RefNum,
    r.Transplant AS Transplant,
    r.Dialysis AS Dialysis,
    r.ORNum AS ORNum,
    e.ExamName AS ExamName,
    ifnull(s.LabSection, '') AS LabSection,
    e.SectionID AS SectionID,
    e.Code AS Code,
    e.FormType AS FormType,
    e.ValueType AS ValueType,
    ifnull(pa.DoctorName, '') AS Pathologist,
    ifnull(ifnull(r.SpecimenID, e.SpecimenID), '') AS SpecimenID,
    ifnull(sp.Specimen, '') AS Specimen,
    ifnull(rd.DoctorName, '') AS Reader,
    ifnull(r.ReaderID, '') AS ReaderID,
    ifnull(ph.DoctorName, '') AS Physician,
    ifnull(r.PhysicianID, '') AS PhysicianID,
    ifnull(r.SupExamID, '') AS SupExamID,
    ifnull(se.ExamName, '') AS SupExam,
    ifnull(r.ResidentID, '') AS ResidentId,
    ifnull(re.DoctorName, '') AS Resident,
    e.WithReagent AS WithReagent,
    ifnull(v.PatientType, 'O') AS PatientType,
    ifnull(r.Method, e.Method) AS Method,
    p.BloodType AS BloodType
  FROM tbLabRequest r
  JOIN Patient_Data..tbPatient p ON p.HospNum = r.HospNum
  JOIN Build_File..tbCoLabExam e ON e.Code = r.ExamCode
  LEFT JOIN Patient_Data..tbPatientVisit v ON v.IDNum = r.IDNum
  LEFT JOIN Build_File..tbCoLabSection s ON s.SectionID = e.SectionID
  LEFT JOIN Build_File..tbCoLabSpecimen sp ON sp.SpecimenID = ifnull(r.SpecimenID, e.SpecimenID)
  LEFT JOIN Build_File..tbCoLabExam se ON se.Code = r.SupExamID
  LEFT JOIN Build_File..vwCoDoctorName dr ON dr.DoctorID = r.DoctorID
  LEFT JOIN Build_File..vwCoDoctorName pa ON pa.DoctorID = r.PathologistID
  LEFT JOIN Build_File..vwCoDoctorName rd ON rd.DoctorID = r.ReaderID
  LEFT JOIN Build_File..vwCoDoctorName ph ON ph.DoctorID = r.PhysicianID
  LEFT JOIN Build_File..vwCoDoctorName re ON re.DoctorID = r.ResidentID
  WHERE r.RequestNum = @RequestNum;
GO

-- The saved result header of a request; the logbook's times stand in for
-- the ones the header lacks. Trailing blanks of the number do not count,
-- as on the laboratory's server.
CREATE PROCEDURE Lab_FormMaker_GetResult @RequestNum
AS
  SELECT
    ifnull(h.LRATime, l.LRATime) AS lratime,
    ifnull(h.SampleSubmitted, l.SampleSubmitted) AS samplesubmitted,
    h.ResultDate AS ResultDate,
    h.EntryMode AS EntryMode,
    h.Remarks AS Remarks,
    h.AccessionNum AS AccessionNum,
    h.Method AS Method,
    h.DateFinished AS DateFinished,
    h.InstrumentID AS InstrumentID
  FROM tbLabResultHeader h
  LEFT JOIN tbLabLogbook l ON l.RequestNum = h.RequestNum
  WHERE h.RequestNum = rtrim(@RequestNum);
GO

-- The reagent an examination books: the preferred one first.
CREATE PROCEDURE lab_getReagentInfo @Code
AS
  SELECT x.ReagentCode AS ReagentCode,
         x.LocationID AS LocationID,
         x.Quantity AS Quantity,
         g.Reagent AS Reagent
  FROM Build_File..tbCoLabExamReagent x
  LEFT JOIN Build_File..TbCoLabReagents g ON g.ReagentCode = x.ReagentCode
  WHERE x.ExamCode = rtrim(@Code)
  ORDER BY x.Preferred DESC, x.ReagentCode
  LIMIT 1;
GO

-- One line of the inventory stock card, its 33 values in the order given.
CREATE PROCEDURE Inventory.dbo.Drug_AddStockCard
  @Arg01, @Arg02, @Arg03, @Arg04, @Arg05, @Arg06, @Arg07, @Arg08, @Arg09, @Arg10, @Arg11,
  @Arg12, @Arg13, @Arg14, @Arg15, @Arg16, @Arg17, @Arg18, @Arg19, @Arg20, @Arg21, @Arg22,
  @Arg23, @Arg24, @Arg25, @Arg26, @Arg27, @Arg28, @Arg29, @Arg30, @Arg31, @Arg32, @Arg33
AS
  IF ifnull(@Arg04, '') = '' BEGIN
    SELECT raiserror('Drug_AddStockCard: the item code is missing.');
  END
  INSERT INTO Inventory..tbStockCard (
    Arg01, Arg02, Arg03, Arg04, Arg05, Arg06, Arg07, Arg08, Arg09, Arg10, Arg11,
    Arg12, Arg13, Arg14, Arg15, Arg16, Arg17, Arg18, Arg19, Arg20, Arg21, Arg22,
    Arg23, Arg24, Arg25, Arg26, Arg27, Arg28, Arg29, Arg30, Arg31, Arg32, Arg33)
  VALUES (
    @Arg01, @Arg02, @Arg03, @Arg04, @Arg05, @Arg06, @Arg07, @Arg08, @Arg09, @Arg10, @Arg11,
    @Arg12, @Arg13, @Arg14, @Arg15, @Arg16, @Arg17, @Arg18, @Arg19, @Arg20, @Arg21, @Arg22,
    @Arg23, @Arg24, @Arg25, @Arg26, @Arg27, @Arg28, @Arg29, @Arg30, @Arg31, @Arg32, @Arg33);
GO

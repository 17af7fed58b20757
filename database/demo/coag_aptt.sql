-- Demo requests of the clotting-time, typhoid rapid-test and antiphospholipid
-- panel forms (710001-719999).

-- APTT with mixing (the mixing row), a typhoid rapid test and an
-- antiphospholipid panel that book a reagent.
INSERT INTO Build_File..tbCoLabExam (Code, ExamName, SectionID, FormType, ValueType, SpecimenID, Method, WithReagent) VALUES
  ('207', 'APTT WITH MIXING STUDY', 'COAG', 'H', '0', 'PLS', 'Clot detection, 1:1 mix', 1),
  ('7102', 'TYPHOID IgM/IgG RAPID TEST', 'SERO', 'H', 'T', 'SER', 'Dot immunoassay', 1),
  ('7103', 'LUPUS ANTICOAGULANT AND ANTICARDIOLIPIN PANEL', 'COAG', 'H', '8', 'PLS', 'Clot detection / ELISA', 1);
INSERT INTO Build_File..tbCoLabExamReagent (ExamCode, ReagentCode, LocationID, Quantity, Preferred) VALUES
  ('207', 'R001', 'LAB-COAG', 1, 1),
  ('7102', 'R003', 'LAB-SERO', 1, 1),
  ('7103', 'R001', 'LAB-COAG', 1, 1);

INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, SpecimenID, RequestDate, DoctorID, Rush, Transplant, Dialysis, ORNum, PathologistID, ReaderID, PhysicianID, ResidentID, SupExamID) VALUES
  ('710001', 'CH710001', 'P0001', 'V0001', '1101', NULL, '2024-05-02 08:10:00', 'D003', 'N', 'N', 'N', 'OR-71001', 'D001', 'D002', 'D003', 'D005', NULL),
  ('710002', 'CH710002', 'P0002', 'V0002', '1102', NULL, '2024-05-02 08:20:00', 'D004', 'N', 'N', 'N', 'OR-71002', 'D001', 'D002', 'D003', 'D005', NULL),
  ('710003', 'CH710003', 'P0006', 'V0006', '207', NULL, '2024-05-02 08:30:00', 'D003', 'N', 'N', 'N', 'OR-71003', 'D001', 'D002', 'D003', 'D005', NULL),
  ('710011', 'CH710011', 'P0003', 'V0003', '1111', NULL, '2024-05-03 09:10:00', 'D004', 'N', 'N', 'N', 'OR-71011', 'D001', 'D002', 'D003', 'D005', NULL),
  ('710012', 'CH710012', 'P0004', 'V0004', '7102', NULL, '2024-05-03 09:20:00', 'D004', 'N', 'N', 'N', 'OR-71012', 'D001', 'D002', 'D003', 'D005', NULL),
  ('710013', 'CH710013', 'P0007', 'V0007', '1111', NULL, '2024-05-03 09:30:00', 'D006', 'N', 'N', 'N', 'OR-71013', 'D001', 'D002', 'D003', 'D005', NULL),
  ('710021', 'CH710021', 'P0005', 'V0005', '1119', NULL, '2024-05-04 10:10:00', 'D003', 'N', 'N', 'N', 'OR-71021', 'D001', 'D002', 'D003', 'D005', NULL),
  ('710022', 'CH710022', 'P0002', 'V0002', '7103', NULL, '2024-05-04 10:20:00', 'D003', 'N', 'N', 'N', 'OR-71022', 'D001', 'D002', 'D003', 'D005', NULL);

-- Demo requests of the crossmatching, blood gas and ANA panel forms (720001-720099).

-- A crossmatching examination that books a reagent.
INSERT INTO Build_File..tbCoLabExam (Code, ExamName, SectionID, FormType, ValueType, SpecimenID, Method, WithReagent) VALUES
  ('7201', 'CROSSMATCHING, GEL CARD', 'BLBK', 'X', '1', 'BLD', 'Gel card', 1);
INSERT INTO Build_File..tbCoLabExamReagent (ExamCode, ReagentCode, LocationID, Quantity, Preferred) VALUES
  ('7201', 'R001', 'LAB-BLBK', 1, 1);

INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, SpecimenID, RequestDate, DoctorID, Rush, Transplant, Dialysis, ORNum, PathologistID, ReaderID, PhysicianID, ResidentID, SupExamID) VALUES
  ('720001', 'CH720001', 'P0005', 'V0005', '1146', NULL, '2024-04-02 08:10:00', 'D004', 'N', 'N', 'N', 'OR-72001', 'D001', 'D002', 'D003', 'D005', NULL),
  ('720002', 'CH720002', 'P0001', 'V0001', '1147', NULL, '2024-04-02 08:20:00', 'D006', 'N', 'N', 'N', 'OR-72002', 'D001', 'D002', 'D003', 'D005', NULL),
  ('720003', 'CH720003', 'P0002', 'V0002', '7201', NULL, '2024-04-02 08:30:00', 'D004', 'N', 'N', 'N', 'OR-72003', 'D001', 'D002', 'D003', 'D005', NULL),
  ('720011', 'CH720011', 'P0006', 'V0006', '1108', NULL, '2024-04-03 09:10:00', 'D003', 'N', 'N', 'N', 'OR-72011', 'D001', 'D002', 'D003', 'D005', NULL),
  ('720021', 'CH720021', 'P0002', 'V0002', '1117', NULL, '2024-04-04 10:10:00', 'D006', 'N', 'N', 'N', 'OR-72021', 'D001', 'D002', 'D003', 'D005', NULL);

-- The laboratory's blood gas normal values (lines 15 to 21; line 20 keeps the designed default).
INSERT INTO tbLabABGNormalValue (Mode, LineNum, Code, ResultValue) VALUES
  ('1', '15', '', '7.35 - 7.45'),
  ('1', '16', '', '35 - 45 mmHg'),
  ('1', '17', '', '83 - 108 mmHg'),
  ('1', '18', '', '22 - 26 mmol/L'),
  ('1', '19', '', '-2 to +2 mmol/L'),
  ('1', '21', '', '15 - 22 ml/dl');

-- Demo requests of the culture and sensitivity form (610001-619999): two
-- new requests, a saved result still open (not final) and a final one.

INSERT INTO Build_File..tbCoAntibiotic (Code, Description, Status) VALUES
  ('AMK', 'AMIKACIN', 'A'),
  ('AMP', 'AMPICILLIN', 'A'),
  ('AMC', 'AMOXICILLIN-CLAVULANATE', 'A'),
  ('CAZ', 'CEFTAZIDIME', 'A'),
  ('CRO', 'CEFTRIAXONE', 'A'),
  ('CXM', 'CEFUROXIME', 'A'),
  ('CIP', 'CIPROFLOXACIN', 'A'),
  ('CLI', 'CLINDAMYCIN', 'A'),
  ('SXT', 'COTRIMOXAZOLE', 'A'),
  ('ERY', 'ERYTHROMYCIN', 'A'),
  ('GEN', 'GENTAMICIN', 'A'),
  ('IPM', 'IMIPENEM', 'A'),
  ('NIT', 'NITROFURANTOIN', 'A'),
  ('OXA', 'OXACILLIN', 'A'),
  ('VAN', 'VANCOMYCIN', 'A'),
  ('CHL', 'CHLORAMPHENICOL', 'I');

INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, SpecimenID, RequestDate, DoctorID, Rush, Transplant, Dialysis, ORNum, PathologistID, ReaderID, PhysicianID, ResidentID, SupExamID) VALUES
  ('610001', 'CH610001', 'P0002', 'V0002', '1132', NULL, '2024-06-03 08:10:00', 'D003', 'N', 'N', 'N', 'OR-61001', 'D001', 'D002', 'D003', 'D005', NULL),
  ('610002', 'CH610002', 'P0001', 'V0001', '1132', NULL, '2024-06-03 09:00:00', 'D004', 'N', 'N', 'N', 'OR-61002', 'D001', 'D002', 'D003', 'D005', NULL),
  ('610003', 'CH610003', 'P0005', 'V0005', '1133', NULL, '2024-06-04 07:30:00', 'D003', 'N', 'N', 'N', 'OR-61003', 'D001', 'D002', 'D003', 'D005', NULL),
  ('610004', 'CH610004', 'P0007', 'V0007', '1133', NULL, '2024-06-05 10:20:00', 'D006', 'N', 'N', 'N', 'OR-61004', 'D001', 'D002', 'D003', 'D005', NULL);

-- 610002: saved, not final; 610003: saved and released as final.
INSERT INTO tbLabLogbook (RequestNum, IDNum, LoggedBy, SampleSubmitted, LRATime, AccessionNum, LoggedAt) VALUES
  ('610002', 'V0001', 'MT001', '2024-06-03 09:20:00', '2024-06-03 09:25:00', 'CS-24-0002', '2024-06-03 09:30:00'),
  ('610003', 'V0005', 'MT002', '2024-06-04 07:45:00', '2024-06-04 07:50:00', 'CS-24-0003', '2024-06-04 08:00:00');

INSERT INTO tbLabResultCS (RequestNum, ResultDate, Specimen, Organism, InoculationDate, Blank, Remarks, Additional, AccessionNum, SampleSubmitted, LRATime, Microscopy, Org1, Org2, Org3, Org4, Method, DateFinished, FinalResult, SaveMode, SavedAt) VALUES
  ('610002', '2024-06-05 14:35:27', 'URINE, MIDSTREAM', 'Escherichia coli', '2024-06-03 00:00:00', '', '', 'Colony count > 100,000 CFU/mL', 'CS-24-0002', '2024-06-03 09:20:00', '2024-06-03 09:25:00', 'Pus cells 10-15/hpf', 'E. coli', '', '', '', 'Disc diffusion', '2024-06-05 14:00:00', 'N', '0', '2024-06-05 14:35:27'),
  ('610003', '2024-06-07 10:15:00', 'BLOOD', 'Staphylococcus aureus', '2024-06-04 00:00:00', '', '', '', 'CS-24-0003', '2024-06-04 07:45:00', '2024-06-04 07:50:00', 'Gram-positive cocci in clusters', 'S. aureus', '', '', '', 'Disc diffusion', '2024-06-07 09:30:00', 'Y', '0', '2024-06-07 10:15:00');

INSERT INTO tbLabResultCSCodes (RequestNum, AntibioticCode, Organism, Interpretation, Zone) VALUES
  ('610002', 'AMP', '1', 'R', '8'),
  ('610002', 'CIP', '1', 'S', '28'),
  ('610002', 'NIT', '1', 'S*', ''),
  ('610003', 'OXA', '1', 'S', '15'),
  ('610003', 'VAN', '1', 'S', '17 mm'),
  ('610003', 'ERY', '1', 'I', '');

-- Histopathology demo: two renal examinations (the extra buttons of edit
-- mode follow the exam name's capitals) and requests 810001-810006.
INSERT INTO Build_File..tbCoLabExam (Code, ExamName, SectionID, FormType, ValueType, SpecimenID, Method, WithReagent) VALUES
  ('8101', 'RENAL BIOPSY', 'HIST', 'H', 'H', 'TIS', 'Paraffin section, H&E, PAS', 0),
  ('8102', 'Renal Cyst Fluid Cytology', 'CYTO', 'H', 'H', 'TIS', 'Cytospin, Pap stain', 0);

INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, SpecimenID, RequestDate, DoctorID, Rush, Transplant, Dialysis, ORNum, PathologistID, ReaderID, PhysicianID, ResidentID, SupExamID) VALUES
  ('810001', 'CH810001', 'P0005', 'V0005', '1105', NULL, '2024-04-02 08:10:00', 'D003', 'N', 'N', 'N', 'OR-81001', 'D001', 'D002', 'D003', 'D005', NULL),
  ('810002', 'CH810002', 'P0001', 'V0001', '1105', NULL, '2024-04-03 09:20:00', 'D004', 'N', 'N', 'N', 'OR-81002', 'D001', 'D001', 'D004', 'D005', NULL),
  ('810003', 'CH810003', 'P0002', 'V0002', '8101', NULL, '2024-04-04 10:30:00', 'D003', 'N', 'N', 'N', 'OR-81003', 'D001', 'D002', 'D003', NULL, NULL),
  ('810004', 'CH810004', 'P0002', 'V0002', '8102', NULL, '2024-04-05 11:40:00', 'D003', 'N', 'N', 'N', 'OR-81004', 'D001', 'D002', 'D003', NULL, NULL),
  ('810005', 'CH810005', 'P0007', 'V0007', '1106', NULL, '2024-04-06 13:50:00', 'D006', 'N', 'N', 'N', 'OR-81005', 'D001', 'D002', 'D006', NULL, NULL),
  ('810006', 'CH810006', 'P0005', 'V0005', '1105', NULL, '2024-04-07 14:00:00', 'D003', 'N', 'N', 'N', 'OR-81006', 'D001', NULL, NULL, NULL, NULL);

-- 810002 is reported already, read by another pathologist and resident than the request names.
INSERT INTO tbLabLogbook (RequestNum, IDNum, LoggedBy, SampleSubmitted, LRATime, AccessionNum, LoggedAt) VALUES
  ('810002', 'V0001', 'MT002', '2024-04-03 10:05:00', '2024-04-05 16:45:00', 'SP-24-0412', '2024-04-03 10:05:00');
INSERT INTO tbLabHistopathResult (RequestNum, HistopathNum, Specimen, ClinicalDiagnosis, GrossDescription, Diagnosis, Comments, ResultDate, ReaderID, PhysicianID, Physician, strRequestDate, SampleSubmitted, LRATime, ResidentID, SavedAt) VALUES
  ('810002', 'SP-24-0412', 'Gallbladder', 'Chronic calculous cholecystitis',
   'Received in formalin a gallbladder measuring 8.0 x 3.0 x 2.5 cm. The mucosa is velvety; two yellow stones are found.',
   'Sections show a thickened wall with Rokitansky-Aschoff sinuses and chronic inflammatory cells.',
   NULL, '2024-04-05 17:00:00', 'D002', 'D004', 'TORRES, ELENA R.', '04/03/2024 09:20 AM',
   '2024-04-03 10:05:00', '2024-04-05 16:45:00', 'D003', '2024-04-05 17:00:00');

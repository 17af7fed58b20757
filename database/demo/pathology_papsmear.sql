-- Pap smear demo, requests 820001-820007 (examination 1106, PAP SMEAR, "H"
-- with "P"): Bethesda reports through the chooser (new, saved with a
-- "limited by" reason and a non-default value in each string, saved with
-- strings the reader cannot read) and digit-string reports, which open by
-- class name (new, saved and logged, saved with a short and a Null column).
INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, SpecimenID, RequestDate, DoctorID, Rush, Transplant, Dialysis, ORNum, PathologistID, ReaderID, PhysicianID, ResidentID, SupExamID) VALUES
  ('820001', 'CH820001', 'P0002', 'V0002', '1106', NULL, '2024-04-10 08:00:00', 'D003', 'N', 'N', 'N', 'OR-82001', 'D001', 'D002', 'D003', 'D005', NULL),
  ('820002', 'CH820002', 'P0007', 'V0007', '1106', NULL, '2024-04-10 08:15:00', 'D003', 'N', 'N', 'N', 'OR-82002', 'D001', 'D002', 'D003', 'D005', NULL),
  ('820003', 'CH820003', 'P0002', 'V0002', '1106', NULL, '2024-04-11 09:00:00', 'D004', 'N', 'N', 'N', 'OR-82003', 'D001', 'D002', 'D004', NULL, NULL),
  ('820005', 'CH820005', 'P0002', 'V0002', '1106', NULL, '2024-04-12 08:00:00', 'D003', 'N', 'N', 'N', 'OR-82005', 'D001', 'D002', 'D003', 'D005', NULL),
  ('820006', 'CH820006', 'P0007', 'V0007', '1106', NULL, '2024-04-12 08:30:00', 'D003', 'N', 'N', 'N', 'OR-82006', 'D001', 'D002', 'D003', 'D005', NULL),
  ('820007', 'CH820007', 'P0002', 'V0002', '1106', NULL, '2024-04-13 10:00:00', 'D004', 'N', 'N', 'N', 'OR-82007', 'D001', 'D002', 'D004', NULL, NULL);

INSERT INTO tbLabLogbook (RequestNum, IDNum, LoggedBy, SampleSubmitted, LRATime, AccessionNum, LoggedAt) VALUES
  ('820002', 'V0007', 'MT002', '2024-04-10 08:30:00', '2024-04-10 09:05:00', 'CY-24-0102', '2024-04-10 08:30:00'),
  ('820003', 'V0002', 'MT002', '2024-04-11 09:10:00', '2024-04-11 09:40:00', 'CY-24-0103', '2024-04-11 09:10:00'),
  ('820006', 'V0007', 'MT002', '2024-04-12 08:40:00', '2024-04-12 09:10:00', 'QC-24-0201', '2024-04-12 08:40:00'),
  ('820007', 'V0002', 'MT002', '2024-04-13 10:10:00', '2024-04-13 10:30:00', 'QC-24-0202', '2024-04-13 10:10:00');

-- 820002: two specimens, limited by a reason, benign changes (candida,
-- atrophy with a note), low grade HPV changes and a maturation index.
-- 820003: strings an older program left short or with a letter in a digit.
INSERT INTO tbLabPapsmearResult (RequestNum, SaveMode, CytologyNum, LMP, Specimen, SpAdequacy, Generalcategory, Squamous, HormoneEval, ResultDate, Remarks, ReaderID, PhysicianID, Physician, ResidentID, SavedBy, SavedAt) VALUES
  ('820002', 0, 'CY-24-0102', '03/10/2024', '1|0|1|0', '0|1|Partially obscuring blood|0|0|0|0|0|0',
   '0|1|0|0|1|0|0|0||0|1|0|0|0|||mild|0|0', '1|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|',
   '1|0/40/60|1|0|0|0|0||0|0||0|||', '2024-04-12 10:30:00', 'Repeat smear in one year.',
   'D002', 'D003', 'RAMON C. AQUINO, M.D.', 'D005', 'MT002', '2024-04-12 10:30:00'),
  ('820003', 0, 'CY-24-0103', '', '1|0', '1|0||x|0|0|0|0|0',
   '1|0|0|0|0|0|0|0||0|0|0|0|0||||0|0', '0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|',
   '0||0|0|0|0|0||0|0||0|||', '2024-04-12 11:00:00', '', 'D002', 'D004', 'ELENA R. TORRES, M.D.', NULL, 'MT002', '2024-04-12 11:00:00');

-- 820006: inflammation present (moderate), lactobacilli and trichomonas,
-- benign changes absent. 820007: Benign saved short ("1"), Organism Null.
INSERT INTO tbLabPapSmearDigits (RequestNum, CytologyNum, Pregnant, Gravida, Para, LMP, ClinicalComments, Smear, SmearRemarks, Benign, Inflammation, Organism, Category, Epithelial, Squamous, Glandular, MI, Hormonal, Remarks, ReaderID, PhysicianID, Physician, ResidentID, ResultDate, SavedAt) VALUES
  ('820006', 'QC-24-0201', 0, '2', '2', '03/28/2024', 'Post-coital bleeding', 1, '', '000001000', '10010', '100100',
   '010', 0, '0000', '0000', '0/30/70', 1, 'Treat and repeat after 3 months.', 'D002', 'D003', 'RAMON C. AQUINO, M.D.', 'D005',
   '2024-04-15 14:00:00', '2024-04-15 14:00:00'),
  ('820007', 'QC-24-0202', 1, '1', '0', '02/20/2024', '', 0, 'Scant cells', '1', '01000', NULL,
   '100', 0, '0000', '0000', '', 0, '', 'D002', 'D004', 'ELENA R. TORRES, M.D.', NULL, '2024-04-16 09:00:00', '2024-04-16 09:00:00');

-- Demo data of the special panels form. Which panel an examination shows is
-- the host's choice (its sub-format), so the requests 730001 to 730012 are
-- opened with the panel of their examination: 730001 prothrombin time (0),
-- 730002 Coombs' test (1), 730003 bleeding and clotting time (2), 730004 to
-- 730007 single values (3 to 6), 730008 B-HCG (7), 730009 thyroid panel (8),
-- 730010 LH/FSH/prolactin (9), 730011 PSA (10), 730012 testosterone (11).
-- 730020 holds a saved thyroid panel (FormType 8) and its logbook row.

INSERT INTO Build_File..tbCoLabExam (Code, ExamName, SectionID, FormType, ValueType, SpecimenID, Method, WithReagent) VALUES
  ('7301', 'PROTHROMBIN TIME (PANEL)', 'COAG', 'H', 'X', 'PLS', 'Clotting', 0),
  ('7302', 'BLEEDING AND CLOTTING TIME', 'COAG', 'H', 'X', 'BLD', 'Ivy / Lee-White', 0),
  ('7303', 'ANTI-STREPTOLYSIN O', 'SERO', 'H', 'X', 'SER', 'Latex agglutination', 0),
  ('7304', 'HORMONE PANEL', 'SPEC', 'H', 'X', 'SER', 'Chemiluminescence', 0),
  ('7305', 'PROSTATE SPECIFIC ANTIGEN PANEL', 'SPEC', 'H', 'X', 'SER', 'Chemiluminescence', 0);

INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, RequestDate, DoctorID, PathologistID, ReaderID, PhysicianID, ResidentID) VALUES
  ('730001', 'CH730001', 'P0001', 'V0001', '7301', '2024-04-02 08:10:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('730002', 'CH730002', 'P0002', 'V0002', '1116', '2024-04-02 08:20:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('730003', 'CH730003', 'P0003', 'V0003', '7302', '2024-04-02 08:30:00', 'D006', 'D001', 'D002', 'D003', 'D005'),
  ('730004', 'CH730004', 'P0004', 'V0004', '7303', '2024-04-02 08:40:00', 'D006', 'D001', 'D002', 'D003', 'D005'),
  ('730005', 'CH730005', 'P0005', 'V0005', '7304', '2024-04-02 08:50:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('730006', 'CH730006', 'P0006', 'V0006', '7304', '2024-04-02 09:00:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('730007', 'CH730007', 'P0001', 'V0001', '7305', '2024-04-02 09:10:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('730008', 'CH730008', 'P0002', 'V0002', '7304', '2024-04-02 09:20:00', 'D006', 'D001', 'D002', 'D003', 'D005'),
  ('730009', 'CH730009', 'P0005', 'V0005', '7304', '2024-04-02 09:30:00', 'D006', 'D001', 'D002', 'D003', 'D005'),
  ('730010', 'CH730010', 'P0002', 'V0002', '7304', '2024-04-02 09:40:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('730011', 'CH730011', 'P0006', 'V0006', '7305', '2024-04-02 09:50:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('730012', 'CH730012', 'P0001', 'V0001', '7304', '2024-04-02 10:00:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('730020', 'CH730020', 'P0002', 'V0002', '7304', '2024-04-01 07:45:00', 'D004', 'D001', 'D002', 'D003', 'D005');

INSERT INTO tbLabLogbook (RequestNum, IDNum, LoggedBy, SampleSubmitted, LRATime, AccessionNum, LoggedAt) VALUES
  ('730020', 'V0002', 'MT002', '2024-04-01 08:00:00', '2024-04-01 08:05:00', 'S-24-7320', '2024-04-01 08:05:00');

INSERT INTO tbLabResultNormalRange (RequestNum, Patient, Control, Activity, INR, Report, Direct, Indirect, Bleeding, Clotting, FormType, TUptake, T3, T4, FTI, PBI, TSH, FT4, LH, FSH, Prolactin, TotalPSA, FreePSA, SavedAt) VALUES
  ('730020', '', '', '', '', '', '', '', '', '', '8', '0.95', '1.4', '7.10', '8.2', '5.5', '2.10', NULL, '', '', '', '', '', '2024-04-01 10:30:00');

-- Demo data of the bacteriology form (620001-620009): the build tables, a
-- new request, a result saved with marks (Staphylococcus/Enterococcus, the
-- first row unmarked, one added antibiotic), one saved without marks, one
-- with only a final report, and one whose saved header has Null times.

INSERT INTO tbLab_BuildCulture (Description) VALUES
  ('Blood, central line tip'), ('Bronchial aspirate'), ('Catheter tip'), ('Ear discharge'),
  ('Endotracheal aspirate'), ('Eye discharge'), ('Pleural fluid'), ('Pus, abscess'),
  ('Synovial fluid'), ('Tissue biopsy');

INSERT INTO tbLab_BuildMicroTesting (Code, Description) VALUES
  ('AMK', 'Amikacin'), ('AMC', 'Amoxicillin-clavulanate'), ('AMP', 'Ampicillin'),
  ('ATM', 'Aztreonam'), ('CFZ', 'Cefazolin'), ('FEP', 'Cefepime'), ('CTX', 'Cefotaxime'),
  ('CAZ', 'Ceftazidime'), ('CRO', 'Ceftriaxone'), ('CXM', 'Cefuroxime'), ('CHL', 'Chloramphenicol'),
  ('CIP', 'Ciprofloxacin'), ('CLI', 'Clindamycin'), ('ERY', 'Erythromycin'), ('FOS', 'Fosfomycin'),
  ('GEN', 'Gentamicin'), ('IPM', 'Imipenem'), ('LVX', 'Levofloxacin'), ('LZD', 'Linezolid'),
  ('MEM', 'Meropenem'), ('NET', 'Netilmicin'), ('NIT', 'Nitrofurantoin'), ('NOR', 'Norfloxacin'),
  ('OXA', 'Oxacillin'), ('PEN', 'Penicillin'), ('TZP', 'Piperacillin-tazobactam'), ('RIF', 'Rifampin'),
  ('TCY', 'Tetracycline'), ('TOB', 'Tobramycin'), ('SXT', 'Trimethoprim-sulfamethoxazole'),
  ('VAN', 'Vancomycin');

-- Panels 1 and 2 (Enterics), 3 and 4 (Staphylococcus/Enterococcus), 5 and 6
-- (Streptococcus; no urine list).
INSERT INTO tbLab_BuildMicroPanel (RowKey, Panel, Letter, Code, SortOrder) VALUES
  ('1A01', '1', 'A', 'AMP', 1), ('1A02', '1', 'A', 'CFZ', 2), ('1A03', '1', 'A', 'GEN', 3), ('1A04', '1', 'A', 'TOB', 4),
  ('1B01', '1', 'B', 'AMK', 1), ('1B02', '1', 'B', 'AMC', 2), ('1B03', '1', 'B', 'TZP', 3), ('1B04', '1', 'B', 'CXM', 4),
  ('1B05', '1', 'B', 'CRO', 5), ('1B06', '1', 'B', 'CIP', 6), ('1B07', '1', 'B', 'SXT', 7), ('1B08', '1', 'B', 'IPM', 8),
  ('1C01', '1', 'C', 'CHL', 1), ('1C02', '1', 'C', 'TCY', 2), ('1C03', '1', 'C', 'ATM', 3),
  ('1U01', '1', 'U', 'NIT', 1), ('1U02', '1', 'U', 'NOR', 2), ('1U03', '1', 'U', 'FOS', 3),
  ('2A01', '2', 'A', 'CAZ', 1), ('2A02', '2', 'A', 'GEN', 2), ('2A03', '2', 'A', 'TOB', 3),
  ('2B01', '2', 'B', 'AMK', 1), ('2B02', '2', 'B', 'TZP', 2), ('2B03', '2', 'B', 'FEP', 3), ('2B04', '2', 'B', 'CIP', 4),
  ('2B05', '2', 'B', 'IPM', 5), ('2B06', '2', 'B', 'MEM', 6),
  ('2C01', '2', 'C', 'ATM', 1), ('2C02', '2', 'C', 'NET', 2),
  ('2U01', '2', 'U', 'NOR', 1),
  ('3A01', '3', 'A', 'OXA', 1), ('3A02', '3', 'A', 'PEN', 2), ('3A03', '3', 'A', 'ERY', 3), ('3A04', '3', 'A', 'CLI', 4),
  ('3A05', '3', 'A', 'SXT', 5),
  ('3B01', '3', 'B', 'VAN', 1), ('3B02', '3', 'B', 'TCY', 2), ('3B03', '3', 'B', 'LZD', 3), ('3B04', '3', 'B', 'RIF', 4),
  ('3C01', '3', 'C', 'CIP', 1), ('3C02', '3', 'C', 'GEN', 2), ('3C03', '3', 'C', 'CHL', 3),
  ('3U01', '3', 'U', 'NIT', 1), ('3U02', '3', 'U', 'NOR', 2),
  ('4A01', '4', 'A', 'AMP', 1), ('4A02', '4', 'A', 'PEN', 2),
  ('4B01', '4', 'B', 'VAN', 1), ('4B02', '4', 'B', 'LZD', 2),
  ('4C01', '4', 'C', 'GEN', 1), ('4C02', '4', 'C', 'CHL', 2), ('4C03', '4', 'C', 'ERY', 3), ('4C04', '4', 'C', 'TCY', 4),
  ('4U01', '4', 'U', 'CIP', 1), ('4U02', '4', 'U', 'NIT', 2), ('4U03', '4', 'U', 'NOR', 3),
  ('5A01', '5', 'A', 'ERY', 1), ('5A02', '5', 'A', 'PEN', 2), ('5A03', '5', 'A', 'SXT', 3),
  ('5B01', '5', 'B', 'CRO', 1), ('5B02', '5', 'B', 'CTX', 2), ('5B03', '5', 'B', 'VAN', 3), ('5B04', '5', 'B', 'LVX', 4),
  ('5C01', '5', 'C', 'CHL', 1), ('5C02', '5', 'C', 'RIF', 2), ('5C03', '5', 'C', 'TCY', 3),
  ('6A01', '6', 'A', 'ERY', 1), ('6A02', '6', 'A', 'PEN', 2), ('6A03', '6', 'A', 'AMP', 3),
  ('6B01', '6', 'B', 'CRO', 1), ('6B02', '6', 'B', 'CTX', 2), ('6B03', '6', 'B', 'VAN', 3), ('6B04', '6', 'B', 'CLI', 4),
  ('6C01', '6', 'C', 'CHL', 1), ('6C02', '6', 'C', 'LVX', 2);

INSERT INTO Build_File..tbCoLabExam (Code, ExamName, SectionID, FormType, ValueType, SpecimenID, Method, WithReagent) VALUES
  ('6201', 'BACTERIOLOGY, CULTURE AND SUSCEPTIBILITY', 'MICR', 'J', '1', 'BLD', 'Culture, disc diffusion', 0);

INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, SpecimenID, RequestDate, DoctorID, Rush, Transplant, Dialysis, ORNum, PathologistID, ReaderID, PhysicianID, ResidentID, SupExamID) VALUES
  ('620001', 'CH620001', 'P0002', 'V0002', '6201', NULL, '2024-07-01 07:40:00', 'D003', 'N', 'N', 'N', 'OR-62001', 'D001', 'D002', 'D003', 'D005', NULL),
  ('620002', 'CH620002', 'P0001', 'V0001', '6201', NULL, '2024-07-01 08:05:00', 'D004', 'N', 'N', 'N', 'OR-62002', 'D001', 'D002', 'D003', 'D005', NULL),
  ('620003', 'CH620003', 'P0005', 'V0005', '6201', 'URN', '2024-07-02 09:15:00', 'D003', 'N', 'N', 'N', 'OR-62003', 'D001', 'D002', 'D003', 'D005', NULL),
  ('620004', 'CH620004', 'P0003', 'V0003', '6201', 'URN', '2024-07-02 10:30:00', 'D006', 'N', 'N', 'N', 'OR-62004', 'D001', 'D002', 'D003', 'D005', NULL),
  ('620005', 'CH620005', 'P0006', 'V0006', '6201', NULL, '2024-07-03 11:00:00', 'D003', 'N', 'N', 'N', 'OR-62005', 'D001', 'D002', 'D003', 'D005', NULL);

INSERT INTO tbLabLogbook (RequestNum, IDNum, LoggedBy, SampleSubmitted, LRATime, AccessionNum, LoggedAt) VALUES
  ('620002', 'V0001', 'MT001', '2024-07-01 08:20:00', '2024-07-03 15:30:00', 'MB-24-0002', '2024-07-01 08:30:00'),
  ('620003', 'V0005', 'MT002', '2024-07-02 09:30:00', '2024-07-03 09:00:00', 'MB-24-0003', '2024-07-02 09:40:00'),
  ('620004', 'V0003', 'MT001', '2024-07-02 10:45:00', '2024-07-04 10:45:00', 'MB-24-0004', '2024-07-02 10:50:00'),
  ('620005', 'V0006', 'MT001', '2024-07-03 11:10:00', NULL, 'MB-24-0005', '2024-07-03 11:15:00');
INSERT INTO tbLabResultHeader (RequestNum, LRATime, SampleSubmitted, ResultDate, EntryMode, Remarks, AccessionNum, Method, DateFinished, SavedAt) VALUES
  ('620002', '2024-07-03 15:30:00', '2024-07-01 08:20:00', '2024-07-03 16:00:00', 0, '', 'MB-24-0002', '', '2024-07-03 15:30:00', '2024-07-03 16:00:00'),
  ('620003', '2024-07-03 09:00:00', '2024-07-02 09:30:00', '2024-07-03 09:10:00', 0, '', 'MB-24-0003', '', '2024-07-03 09:00:00', '2024-07-03 09:10:00'),
  ('620004', '2024-07-04 10:45:00', '2024-07-02 10:45:00', '2024-07-04 11:00:00', 0, '', 'MB-24-0004', '', '2024-07-04 10:45:00', '2024-07-04 11:00:00'),
  ('620005', NULL, '2024-07-03 11:10:00', NULL, 0, '', 'MB-24-0005', '', NULL, '2024-07-03 12:00:00');

-- The saved rows as the form saves them: every row of the group's eight
-- grids in grid order (A1, A2, B1, B2, C1, C2, U1, U2), each with the report.
INSERT INTO tbLABResultMicrobiology (RequestNum, RowKey, Code, Antibiotic, StdGrid, Culture, Isolate, FormType,
                                     PreSpecimen, PreTest, PreSite, PreReport, Others, SavedAt)
SELECT '620002', p.RowKey, p.Code, t.Description,
       (instr('ABCU', p.Letter) - 1) * 2 + CAST(p.Panel AS INTEGER) - 2,
       '0310', 'Staphylococcus aureus', '1', '3', '01', 'Left antecubital vein',
       'Gram-positive cocci in clusters seen; culture in progress.', 'Blood, central line tip', '2024-07-03 16:00:00'
  FROM tbLab_BuildMicroPanel p JOIN tbLab_BuildMicroTesting t ON t.Code = p.Code
 WHERE p.Panel IN ('3', '4')
 ORDER BY instr('ABCU', p.Letter), p.Panel, p.SortOrder;
-- Fosfomycin added to the Enterococcus urine list (U2), saved last.
INSERT INTO tbLABResultMicrobiology (RequestNum, RowKey, Code, Antibiotic, StdGrid, Culture, Isolate, FormType,
                                     PreSpecimen, PreTest, PreSite, PreReport, Others, SavedAt) VALUES
  ('620002', '00FOS', 'FOS', 'Fosfomycin', NULL, '0310', 'Staphylococcus aureus', '1', '3', '01',
   'Left antecubital vein', 'Gram-positive cocci in clusters seen; culture in progress.', 'Blood, central line tip',
   '2024-07-03 16:00:00');
INSERT INTO tbLABResultMicrobiologyAdd (RequestNum, RowKey, Code, Antibiotic, Target, Letter, SavedAt) VALUES
  ('620002', '00FOS', 'FOS', 'Fosfomycin', 8, 'U', '2024-07-03 16:00:00');
UPDATE tbLABResultMicrobiology SET ResultR = 'ü' WHERE RequestNum = '620002' AND RowKey IN ('3A02', '3A03');
UPDATE tbLABResultMicrobiology SET ResultS = 'ü' WHERE RequestNum = '620002' AND RowKey IN ('3A04', '3B01', '3B03', '00FOS');
UPDATE tbLABResultMicrobiology SET ResultI = 'ü' WHERE RequestNum = '620002' AND RowKey = '3C01';

-- 620003: Staphylococcus/Enterococcus, a preliminary report, no marks.
INSERT INTO tbLABResultMicrobiology (RequestNum, RowKey, Code, Antibiotic, StdGrid, Culture, FormType,
                                     PreSpecimen, PreTest, PreOther2, PreReport, SavedAt)
SELECT '620003', p.RowKey, p.Code, t.Description,
       (instr('ABCU', p.Letter) - 1) * 2 + CAST(p.Panel AS INTEGER) - 2,
       '2', '1', '16', '01', 'Colony count', 'Gram-positive cocci in chains; colony count pending.', '2024-07-03 09:10:00'
  FROM tbLab_BuildMicroPanel p JOIN tbLab_BuildMicroTesting t ON t.Code = p.Code
 WHERE p.Panel IN ('3', '4')
 ORDER BY instr('ABCU', p.Letter), p.Panel, p.SortOrder;

-- 620004: Enterics, only a final report without growth.
INSERT INTO tbLABResultMicrobiology (RequestNum, RowKey, Code, Antibiotic, StdGrid, FormType,
                                     FinalSpecimen, FinalTest, FinalSite, FinalReport, SavedAt)
SELECT '620004', p.RowKey, p.Code, t.Description,
       (instr('ABCU', p.Letter) - 1) * 2 + CAST(p.Panel AS INTEGER),
       '0', '1', '0', 'Midstream, clean catch', 'No growth after 48 hours of incubation.', '2024-07-04 11:00:00'
  FROM tbLab_BuildMicroPanel p JOIN tbLab_BuildMicroTesting t ON t.Code = p.Code
 WHERE p.Panel IN ('1', '2')
 ORDER BY instr('ABCU', p.Letter), p.Panel, p.SortOrder;

-- 620005: Enterics with one mark; the header lacks its finished and result times.
INSERT INTO tbLABResultMicrobiology (RequestNum, RowKey, Code, Antibiotic, StdGrid, Culture, Isolate, FormType,
                                     SavedAt)
SELECT '620005', p.RowKey, p.Code, t.Description,
       (instr('ABCU', p.Letter) - 1) * 2 + CAST(p.Panel AS INTEGER),
       '9', 'Escherichia coli', '0', '2024-07-03 12:00:00'
  FROM tbLab_BuildMicroPanel p JOIN tbLab_BuildMicroTesting t ON t.Code = p.Code
 WHERE p.Panel IN ('1', '2')
 ORDER BY instr('ABCU', p.Letter), p.Panel, p.SortOrder;
UPDATE tbLABResultMicrobiology SET ResultS = 'ü' WHERE RequestNum = '620005' AND RowKey = '1B06';

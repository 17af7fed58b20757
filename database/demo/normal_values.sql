-- Demo data of the normal-values result form: normal values by sex, by age
-- bracket, by reagent and by instrument, with their SI/conventional
-- factors, and requests 350001-350099 for each source (database/README.md).

-- Two panels whose items are single examinations of the base data.
INSERT INTO Build_File..tbCoLabExam (Code, ExamName, SectionID, FormType, ValueType, SpecimenID, Method, WithReagent) VALUES
  ('3501', 'RENAL FUNCTION PANEL', 'CHEM', '1', '', 'SER', 'Photometry', 0),
  ('3502', 'GLUCOSE AND CHOLESTEROL', 'CHEM', 'P', '8', 'SER', 'Enzymatic', 0);

INSERT INTO Build_File..tbCoLabExamItem (ExamCode, ItemCode, SortOrder) VALUES
  ('3501', '1127', 1), ('3501', '1128', 2), ('3501', '1129', 3),
  ('3502', '1126', 1), ('3502', '1142', 2);

-- Default normal values (SI = conventional x Factor).
INSERT INTO Build_File..tbCoLabNormalValue (ItemCode, Sex, sNValue, sMin, sMax, sUnit, CNValue, CMin, CMax, CUnit, Factor, FormType) VALUES
  ('1126', '',  '3.9 - 6.1', '3.9', '6.1', 'mmol/L', '70 - 110', '70', '110', 'mg/dL', '0.0555', '1'),
  ('1127', 'M', '62 - 106', '62', '106', 'µmol/L', '0.70 - 1.20', '0.70', '1.20', 'mg/dL', '88.4', '1'),
  ('1127', 'F', '44 - 80', '44', '80', 'µmol/L', '0.50 - 0.90', '0.50', '0.90', 'mg/dL', '88.4', '1'),
  ('1128', '',  '2.5 - 7.1', '2.5', '7.1', 'mmol/L', '7 - 20', '7', '20', 'mg/dL', '0.357', '1'),
  ('1129', 'M', '208 - 428', '208', '428', 'µmol/L', '3.5 - 7.2', '3.5', '7.2', 'mg/dL', '59.48', '1'),
  ('1129', 'F', '155 - 357', '155', '357', 'µmol/L', '2.6 - 6.0', '2.6', '6.0', 'mg/dL', '59.48', '1'),
  ('1139', 'M', '130 - 170', '130', '170', 'g/L', '13.0 - 17.0', '13.0', '17.0', 'g/dL', '10', '1'),
  ('1139', 'F', '120 - 150', '120', '150', 'g/L', '12.0 - 15.0', '12.0', '15.0', 'g/dL', '10', '1'),
  ('1140', '',  '135 - 145', '135', '145', 'mmol/L', '135 - 145', '135', '145', 'mEq/L', '1', '1'),
  ('1141', '',  '3.5 - 5.1', '3.5', '5.1', 'mmol/L', '3.5 - 5.1', '3.5', '5.1', 'mEq/L', '1', '1'),
  ('1142', '',  '< 5.20', '', '5.2', 'mmol/L', '< 200', '', '200', 'mg/dL', '0.0259', '1');

-- Age brackets and the items whose ranges depend on age (urea has none for
-- adolescents, so choosing that bracket leaves its row as it was).
INSERT INTO Build_File..tbCoLabAgeBracket (BracketNo, Age, FromYears, ToYears) VALUES
  (1, 'CHILD (0 - 12 YEARS)', 0, 13),
  (2, 'ADOLESCENT (13 - 17 YEARS)', 13, 18),
  (3, 'ADULT (18 - 59 YEARS)', 18, 60),
  (4, 'ELDERLY (60 YEARS AND OVER)', 60, 200);

INSERT INTO Build_File..tbCoLabAgeNormalValue (ItemCode, BracketNo, RangeValue, MinValue, MaxValue, Unit, CRangeValue, CMinValue, CMaxValue, ConversionUnit, ConversionFactor) VALUES
  ('1127', 1, '27 - 62', '27', '62', 'µmol/L', '0.30 - 0.70', '0.30', '0.70', 'mg/dL', '88.4'),
  ('1127', 2, '44 - 88', '44', '88', 'µmol/L', '0.50 - 1.00', '0.50', '1.00', 'mg/dL', '88.4'),
  ('1127', 3, '53 - 106', '53', '106', 'µmol/L', '0.60 - 1.20', '0.60', '1.20', 'mg/dL', '88.4'),
  ('1127', 4, '62 - 115', '62', '115', 'µmol/L', '0.70 - 1.30', '0.70', '1.30', 'mg/dL', '88.4'),
  ('1128', 1, '1.8 - 6.4', '1.8', '6.4', 'mmol/L', '5 - 18', '5', '18', 'mg/dL', '0.357'),
  ('1128', 3, '2.5 - 7.1', '2.5', '7.1', 'mmol/L', '7 - 20', '7', '20', 'mg/dL', '0.357'),
  ('1128', 4, '2.9 - 8.2', '2.9', '8.2', 'mmol/L', '8 - 23', '8', '23', 'mg/dL', '0.357'),
  ('1139', 1, '115 - 145', '115', '145', 'g/L', '11.5 - 14.5', '11.5', '14.5', 'g/dL', '10'),
  ('1139', 2, '120 - 160', '120', '160', 'g/L', '12.0 - 16.0', '12.0', '16.0', 'g/dL', '10'),
  ('1139', 3, '120 - 170', '120', '170', 'g/L', '12.0 - 17.0', '12.0', '17.0', 'g/dL', '10'),
  ('1139', 4, '115 - 160', '115', '160', 'g/L', '11.5 - 16.0', '11.5', '16.0', 'g/dL', '10');

-- Reagent kits with ranges of their own.
INSERT INTO Build_File..TbCoLabReagents (ReagentCode, Reagent, MachineCode) VALUES
  ('R351', 'CREATININE KIT, ENZYMATIC', 'CHEM-NV1'),
  ('R352', 'CREATININE KIT, PAEDIATRIC', 'CHEM-NV1'),
  ('R353', 'UREA KIT, UREASE-GLDH', 'CHEM-NV2'),
  ('R354', 'URIC ACID KIT, URICASE', 'CHEM-NV2'),
  ('R355', 'GLUCOSE KIT, HEXOKINASE', 'CHEM-NV1');

INSERT INTO Build_File..tbCoLabReagentNValue (ItemCode, ReagentCode, MaleMinValue, MaleMaxValue, FemaleMinValue, FemaleMaxValue, SIUnit) VALUES
  ('1127', 'R351', '59', '104', '45', '84', 'µmol/L'),
  ('1127', 'R352', '27', '62', '27', '62', 'µmol/L'),
  ('1128', 'R353', '3.2', '8.2', '2.6', '6.7', 'mmol/L'),
  ('1129', 'R354', '202', '416', '142', '339', 'µmol/L'),
  ('1126', 'R355', '4.1', '5.9', '4.1', '5.9', 'mmol/L');

INSERT INTO Build_File..tbCoLabReagentAgeBracket (ReagentCode, BracketNo) VALUES
  ('R352', 1);

-- The normal-value sets the code-search server offers (F4 on a row).
INSERT INTO Build_File..tbCoLabNormalValueSet (SetCode, ExamCode, ReagentCode, sNValue, sMin, sMax, sUnit, CNValue, CMin, CMax, CUnit, Factor, FormType) VALUES
  ('NV3511', '1127', 'R351', '59 - 104', '59', '104', 'µmol/L', '0.67 - 1.18', '0.67', '1.18', 'mg/dL', '88.4', '1'),
  ('NV3512', '1127', 'R352', '27 - 62', '27', '62', 'µmol/L', '0.30 - 0.70', '0.30', '0.70', 'mg/dL', '88.4', '1'),
  ('NV3513', '1128', 'R353', '2.6 - 8.2', '2.6', '8.2', 'mmol/L', '7 - 23', '7', '23', 'mg/dL', '0.357', '1'),
  ('NV3514', '1126', 'R355', '4.1 - 5.9', '4.1', '5.9', 'mmol/L', '74 - 106', '74', '106', 'mg/dL', '0.0555', '1');

-- Instruments: the first runs the enzymatic creatinine kit (so its rows get
-- that kit's range for the patient's sex), the second no kit of its own.
INSERT INTO tbLabInstrumentName (InstrumentID, InstrumentName, SectionID, Manufacturer, Model, SerialNumber, ReagentCode, Active) VALUES
  ('NVI-01', 'CHEMISTRY ANALYZER NV-1', 'CHEM', 'Meridian Diagnostics', 'MD-400', 'SN-35001', 'R351', 1),
  ('NVI-02', 'CHEMISTRY ANALYZER NV-2', 'CHEM', 'Meridian Diagnostics', 'MD-200', 'SN-35002', '', 1);

INSERT INTO tbLabInstrumentNValue (InstrumentID, ItemCode, sNValue, sMin, sMax, sUnit, CNValue, CMin, CMax, CUnit, Factor, FormType) VALUES
  ('NVI-01', '1126', '3.8 - 6.0', '3.8', '6.0', 'mmol/L', '68 - 108', '68', '108', 'mg/dL', '0.0555', '1'),
  ('NVI-01', '1127', '55 - 110', '55', '110', 'µmol/L', '0.62 - 1.24', '0.62', '1.24', 'mg/dL', '88.4', '1'),
  ('NVI-01', '1128', '2.8 - 7.5', '2.8', '7.5', 'mmol/L', '8 - 21', '8', '21', 'mg/dL', '0.357', '1'),
  ('NVI-01', '1129', '200 - 430', '200', '430', 'µmol/L', '3.4 - 7.2', '3.4', '7.2', 'mg/dL', '59.48', '1'),
  ('NVI-02', '1126', '3.6 - 6.1', '3.6', '6.1', 'mmol/L', '65 - 110', '65', '110', 'mg/dL', '0.0555', '1'),
  ('NVI-02', '1127', '50 - 100', '50', '100', 'µmol/L', '0.57 - 1.13', '0.57', '1.13', 'mg/dL', '88.4', '1'),
  ('NVI-02', '1128', '2.1 - 7.0', '2.1', '7.0', 'mmol/L', '6 - 20', '6', '20', 'mg/dL', '0.357', '1');

-- The requests. RefNum is "CH" and the request number.
--   350001 renal panel, male adult         350002 renal panel, female adult
--   350003 renal panel, male child         350004 renal panel, female elderly
--   350005 fasting blood sugar, male adult (with its reagent R004)
--   350006 renal panel, male elderly, saved on instrument NVI-02
--   350007 renal panel, female adult, saved without an instrument
--   350008 glucose and cholesterol, female child
INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, RequestDate, DoctorID, PathologistID, ReaderID, PhysicianID, ResidentID) VALUES
  ('350001', 'CH350001', 'P0001', 'V0001', '3501', '2024-04-02 08:10:00', 'D003', 'D001', 'D002', 'D003', 'D005'),
  ('350002', 'CH350002', 'P0002', 'V0002', '3501', '2024-04-02 08:20:00', 'D003', 'D001', 'D002', 'D003', 'D005'),
  ('350003', 'CH350003', 'P0003', 'V0003', '3501', '2024-04-02 08:30:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('350004', 'CH350004', 'P0005', 'V0005', '3501', '2024-04-02 08:40:00', 'D003', 'D001', 'D002', 'D003', 'D005'),
  ('350005', 'CH350005', 'P0001', 'V0001', '1126', '2024-04-02 08:50:00', 'D003', 'D001', 'D002', 'D003', 'D005'),
  ('350006', 'CH350006', 'P0006', 'V0006', '3501', '2024-04-02 09:00:00', 'D006', 'D001', 'D002', 'D003', 'D005'),
  ('350007', 'CH350007', 'P0002', 'V0002', '3501', '2024-04-02 09:10:00', 'D003', 'D001', 'D002', 'D003', 'D005'),
  ('350008', 'CH350008', 'P0004', 'V0004', '3502', '2024-04-02 09:20:00', 'D004', 'D001', 'D002', 'D003', 'D005');

-- 350006 and 350007 have been logged and saved once.
INSERT INTO tbLabLogbook (RequestNum, IDNum, LoggedBy, SampleSubmitted, LRATime, AccessionNum, LoggedAt) VALUES
  ('350006', 'V0006', 'MT002', '2024-04-02 09:05:00', '2024-04-02 09:15:00', 'S-24-3506', '2024-04-02 09:15:00'),
  ('350007', 'V0002', 'MT002', '2024-04-02 09:12:00', '2024-04-02 09:20:00', 'S-24-3507', '2024-04-02 09:20:00');
UPDATE tbLabRequest SET Status = 'L' WHERE RequestNum IN ('350006', '350007');

INSERT INTO tbLabResultHeader (RequestNum, LRATime, SampleSubmitted, ResultDate, EntryMode, Remarks, AccessionNum, Method, DateFinished, InstrumentID, SavedBy, SavedAt) VALUES
  ('350006', '2024-04-02 09:15:00', '2024-04-02 09:05:00', '2024-04-02 10:05:00', 0, 'Run on analyzer NV-2.',
   'S-24-3506', 'Photometry', '2024-04-02 10:00:00', 'NVI-02', 'MT002', '2024-04-02 10:05:00'),
  ('350007', '2024-04-02 09:20:00', '2024-04-02 09:12:00', '2024-04-02 10:15:00', 0, '',
   'S-24-3507', 'Photometry', '2024-04-02 10:10:00', NULL, 'MT002', '2024-04-02 10:15:00');

INSERT INTO tbLabResultNormalValues (RequestNum, RowNum, ExamCode, sResult, sNValues, sUnit, sMin, sMax, sFlag, CResult, cNValues, CUnit, CMin, CMax, CFlag, Factor, FormType, Verified, SavedBy, SavedAt) VALUES
  ('350006', 1, '1127', '120', '50 - 100', 'µmol/L', '50', '100', 'H', '1.36', '0.57 - 1.13', 'mg/dL', '0.57', '1.13', 'H', '88.4', '1', 'N', 'MT002', '2024-04-02 10:05:00'),
  ('350006', 2, '1128', '6.5', '2.1 - 7.0', 'mmol/L', '2.1', '7.0', '', '18.21', '6 - 20', 'mg/dL', '6', '20', '', '0.357', '1', 'N', 'MT002', '2024-04-02 10:05:00'),
  ('350006', 3, '1129', '400', '208 - 428', 'µmol/L', '208', '428', '', '6.73', '3.5 - 7.2', 'mg/dL', '3.5', '7.2', '', '59.48', '1', 'N', 'MT002', '2024-04-02 10:05:00'),
  ('350007', 1, '1127', '70', '44 - 80', 'µmol/L', '44', '80', '', '0.79', '0.50 - 0.90', 'mg/dL', '0.50', '0.90', '', '88.4', '1', 'N', 'MT002', '2024-04-02 10:15:00'),
  ('350007', 2, '1128', '5.0', '2.5 - 7.1', 'mmol/L', '2.5', '7.1', '', '14.01', '7 - 20', 'mg/dL', '7', '20', '', '0.357', '1', 'N', 'MT002', '2024-04-02 10:15:00'),
  ('350007', 3, '1129', '300', '155 - 357', 'µmol/L', '155', '357', '', '5.04', '2.6 - 6.0', 'mg/dL', '2.6', '6.0', '', '59.48', '1', 'N', 'MT002', '2024-04-02 10:15:00');

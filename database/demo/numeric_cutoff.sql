-- Demo data of the cut-off form: one request for each of its layouts
-- (ratio, cut-off, index, threshold, short form, Widal), two requests of one
-- charge saved together, and a request saved once. Request numbers 360001
-- to 360099 (see database/README.md).

INSERT INTO Build_File..tbCoLabExam (Code, ExamName, SectionID, FormType, ValueType, SpecimenID, Method, WithReagent) VALUES
  ('59', 'ANA PROFILE', 'SERO', 'P', '5', 'SER', 'Line immunoassay', 0),
  ('88', 'ANTI-HCV', 'SERO', '5', 'A', 'SER', 'Chemiluminescence', 1),
  ('32', 'ANTI-STREPTOLYSIN O TITER', 'SERO', '5', '', 'SER', 'Latex agglutination', 0),
  ('39', 'URINE KETONES', 'CLMI', 'D', '', 'URN', 'Reagent strip', 0),
  ('3601', 'PROSTATE SPECIFIC ANTIGEN', 'SPEC', 'I', '', 'SER', 'Chemiluminescence', 0),
  ('3602', 'WIDAL TEST (TUBE)', 'SERO', 'W', '', 'SER', 'Tube agglutination', 0),
  ('3603', 'DRUG TEST PANEL', 'SPEC', 'P', 'D', 'URN', 'Immunochromatography', 0),
  ('3604', 'ANTI-HBS TITER', 'SERO', '5', '', 'SER', 'Chemiluminescence', 0);

INSERT INTO Build_File..tbCoLabCutOffItem (ExamCode, ItemCode, ItemName, Unit, ProfNum, SortOrder) VALUES
  ('59', '5901', 'dsDNA', '', 'PT-ANA-2024', 1),
  ('59', '5902', 'Sm', '', 'PT-ANA-2024', 2),
  ('59', '5903', 'U1-snRNP', '', 'PT-ANA-2024', 3),
  ('59', '5904', 'SS-A/Ro', '', 'PT-ANA-2024', 4),
  ('59', '5905', 'SS-B/La', '', 'PT-ANA-2024', 5),
  ('59', '5906', 'Scl-70', '', 'PT-ANA-2024', 6),
  ('59', '5907', 'Centromere B', '', 'PT-ANA-2024', 7),
  ('59', '5908', 'Jo-1', '', 'PT-ANA-2024', 8),
  ('88', '88', 'ANTI-HCV', 'S/CO', 'PT-SERO-0311', 1),
  ('32', '32', 'ANTI-STREPTOLYSIN O TITER', 'IU/mL', 'PT-SERO-0311', 1),
  ('39', '39', 'URINE KETONES', 'mg/dL', '', 1),
  ('3601', '3601', 'PROSTATE SPECIFIC ANTIGEN', 'ng/mL', 'PT-SPEC-0102', 1),
  ('3603', '360301', 'METHAMPHETAMINE', 'ng/mL', '', 1),
  ('3603', '360302', 'TETRAHYDROCANNABINOL', 'ng/mL', '', 2),
  ('3603', '360303', 'COCAINE', 'ng/mL', '', 3),
  ('3604', '3604', 'ANTI-HBS TITER', 'mIU/mL', 'PT-SERO-0311', 1),
  ('1120', '1120', 'HEPATITIS B SURFACE ANTIGEN', 'S/CO', '', 1),
  ('1145', '1145', 'C-REACTIVE PROTEIN', 'mg/L', '', 1);

INSERT INTO Build_File..tbCoLabThreshold (ItemCode, EntryMode, LowValue, HighValue, TValue) VALUES
  ('3601', NULL, NULL, 4, '0 - 4.0 ng/mL'),
  ('3601', NULL, 4, 10, '4.0 - 10.0 ng/mL'),
  ('3601', NULL, 10, NULL, '> 10.0 ng/mL'),
  ('1145', NULL, NULL, 6, '< 6 mg/L'),
  ('1145', NULL, 6, NULL, '>= 6 mg/L');

-- The anti-HCV kit and what one test consumes.
INSERT INTO Build_File..TbCoLabReagents (ReagentCode, Reagent, MachineCode) VALUES
  ('R360', 'ANTI-HCV CHEMILUMINESCENCE KIT', 'SERO-C');
INSERT INTO Build_File..tbCoLabExamReagent (ExamCode, ReagentCode, LocationID, Quantity, Preferred) VALUES
  ('88', 'R360', 'LAB-SERO', 1, 1);
INSERT INTO Inventory..tbInvItem (ItemCode, ItemName, Unit, UnitPrice, SupplierName) VALUES
  ('I3601', 'ANTI-HCV REAGENT PACK', 'TEST', 310, 'LABLINE DISTRIBUTORS'),
  ('I3602', 'REACTION CUVETTE', 'PC', 6.5, 'CHEMTEK SUPPLY');
INSERT INTO Inventory..tbInvReagentItem (ReagentCode, ItemCode, Quantity, SortOrder) VALUES
  ('R360', 'I3601', 1, 1), ('R360', 'I3602', 2, 2);

INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, RequestDate, DoctorID, PathologistID, ReaderID, PhysicianID, ResidentID) VALUES
  ('360001', 'CH360001', 'P0002', 'V0002', '59', '2024-04-02 08:10:00', 'D003', 'D001', 'D002', 'D003', 'D005'),
  ('360002', 'CH360002', 'P0001', 'V0001', '88', '2024-04-02 08:20:00', 'D003', 'D001', 'D002', 'D003', 'D005'),
  ('360003', 'CH360003', 'P0006', 'V0006', '3601', '2024-04-02 08:30:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('360004', 'CH360004', 'P0005', 'V0005', '39', '2024-04-02 08:40:00', 'D003', 'D001', 'D002', 'D003', 'D005'),
  ('360005', 'CH360005', 'P0003', 'V0003', '3602', '2024-04-02 08:50:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('360006', 'CH360006', 'P0004', 'V0004', '32', '2024-04-02 09:00:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('360007', 'CH360006', 'P0004', 'V0004', '3604', '2024-04-02 09:00:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('360008', 'CH360008', 'P0007', 'V0007', '3603', '2024-04-02 09:10:00', 'D006', 'D001', 'D002', 'D003', 'D005'),
  ('360010', 'CH360010', 'P0001', 'V0001', '88', '2024-04-01 14:00:00', 'D003', 'D001', 'D002', 'D003', 'D005');

-- Request 360010 was saved once by MT002: logged, results and header.
INSERT INTO tbLabLogbook (RequestNum, IDNum, LoggedBy, SampleSubmitted, LRATime, AccessionNum, LoggedAt, MedTechID, PathologistID) VALUES
  ('360010', 'V0001', 'MT002', '2024-04-01 14:20:00', '2024-04-01 14:35:00', 'S-24-3610', '2024-04-01 14:35:00', 'MT002', 'D001');
UPDATE tbLabRequest SET Status = 'L' WHERE RequestNum = '360010';
INSERT INTO tbLabResultHeader (RequestNum, LRATime, SampleSubmitted, ResultDate, EntryMode, Remarks, AccessionNum, Method, DateFinished, SavedBy, SavedAt) VALUES
  ('360010', '2024-04-01 14:35:00', '2024-04-01 14:20:00', '2024-04-01 15:30:00', 0, 'Specimen slightly hemolyzed.',
   'S-24-3610', 'Chemiluminescence', '2024-04-01 15:20:00', 'MT002', '2024-04-01 15:30:00');
INSERT INTO tbLabCutOffResult (RequestNum, ItemID, RowIndex, FormType, ExamName, PatientValue, CutOffValue, Result, Remarks, Method, SavedAt) VALUES
  ('360010', '88', 1, '5', 'ANTI-HCV', '0.42', 'NON - REACTIVE', '1.00', 'Specimen slightly hemolyzed.', 'Chemiluminescence', '2024-04-01 15:30:00');

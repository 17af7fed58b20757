-- Demo requests of the tuberculosis, acid-fast bacilli smear and Gram stain
-- forms (640001-649999): a new request of each, and one saved before.

INSERT INTO Build_File..TbCoLabReagents (ReagentCode, Reagent, MachineCode) VALUES
  ('R641', 'ZIEHL-NEELSEN STAIN KIT', ''),
  ('R642', 'GRAM STAIN KIT', '');

INSERT INTO Inventory..tbInvItem (ItemCode, ItemName, Unit, UnitPrice, SupplierName) VALUES
  ('I0641', 'CARBOL FUCHSIN 100 ML', 'ML', 4, 'LABLINE DISTRIBUTORS'),
  ('I0642', 'CRYSTAL VIOLET 100 ML', 'ML', 3, 'LABLINE DISTRIBUTORS'),
  ('I0643', 'GLASS SLIDE', 'PC', 2, 'MEDSUPPLY TRADING');

INSERT INTO Inventory..tbInvReagentItem (ReagentCode, ItemCode, Quantity, SortOrder) VALUES
  ('R641', 'I0641', 2, 1), ('R641', 'I0643', 1, 2),
  ('R642', 'I0642', 1, 1), ('R642', 'I0643', 1, 2);

INSERT INTO Build_File..tbCoLabExam (Code, ExamName, SectionID, FormType, ValueType, SpecimenID, Method, WithReagent) VALUES
  ('6401', 'TB CULTURE AND SUSCEPTIBILITY', 'MICR', 'Q', 'C', 'SPT', 'MGIT 960', 0),
  ('6402', 'AFB SMEAR, THREE TAKES', 'MICR', 'H', '4', 'SPT', 'Ziehl-Neelsen', 1),
  ('6403', 'GRAM STAIN, SPUTUM', 'MICR', 'H', 'K', 'SPT', 'Gram', 1);

INSERT INTO Build_File..tbCoLabExamReagent (ExamCode, ReagentCode, LocationID, Quantity, Preferred) VALUES
  ('6402', 'R641', 'LAB-MICR', 1, 1),
  ('6403', 'R642', 'LAB-MICR', 1, 1);

INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, SpecimenID, RequestDate, DoctorID, Rush, Transplant, Dialysis, ORNum, PathologistID, ReaderID, PhysicianID, ResidentID, SupExamID) VALUES
  ('640001', 'CH640001', 'P0003', 'V0003', '6401', NULL, '2024-04-02 08:30:00', 'D003', 'N', 'N', 'N', 'OR-64001', 'D001', 'D002', 'D003', 'D005', NULL),
  ('640002', 'CH640002', 'P0004', 'V0004', '6401', NULL, '2024-04-02 09:10:00', 'D004', 'N', 'N', 'N', 'OR-64002', 'D001', 'D002', 'D003', 'D005', NULL),
  ('640011', 'CH640011', 'P0001', 'V0001', '6402', NULL, '2024-04-03 08:00:00', 'D003', 'N', 'N', 'N', 'OR-64011', 'D001', 'D002', 'D003', 'D005', NULL),
  ('640012', 'CH640012', 'P0005', 'V0005', '6402', NULL, '2024-04-03 10:15:00', 'D006', 'N', 'N', 'N', 'OR-64012', 'D001', 'D002', 'D003', 'D005', NULL),
  ('640021', 'CH640021', 'P0002', 'V0002', '6403', NULL, '2024-04-04 07:45:00', 'D004', 'N', 'N', 'N', 'OR-64021', 'D001', 'D002', 'D003', 'D005', NULL),
  ('640022', 'CH640022', 'P0006', 'V0006', '6403', NULL, '2024-04-04 11:20:00', 'D003', 'N', 'N', 'N', 'OR-64022', 'D001', 'D002', 'D003', 'D005', NULL);

-- 640002: a tuberculosis result saved as final, logged.
INSERT INTO tbLabLogbook (RequestNum, IDNum, LoggedBy, SampleSubmitted, LRATime, AccessionNum, LoggedAt) VALUES
  ('640002', 'V0004', 'MT001', '2024-04-02 09:30:00', '2024-05-20 16:45:00', 'TB-24-0002', '2024-04-02 09:40:00'),
  ('640012', 'V0005', 'MT001', '2024-04-03 10:30:00', '2024-04-03 10:40:00', 'AFB-24-0012', '2024-04-03 10:45:00'),
  ('640022', 'V0006', 'MT001', '2024-04-04 11:30:00', '2024-04-04 11:40:00', 'GS-24-0022', '2024-04-04 11:45:00');
INSERT INTO tbLabResultHeader (RequestNum, LRATime, SampleSubmitted, ResultDate, EntryMode, Remarks, AccessionNum, Method, DateFinished, SavedAt) VALUES
  ('640002', '2024-04-02 09:35:00', '2024-04-02 09:30:00', '2024-05-21 08:00:00', 0, '', 'TB-24-0002', '', '2024-05-20 16:45:00', '2024-05-21 08:00:00'),
  ('640012', '2024-04-03 10:40:00', '2024-04-03 10:30:00', '2024-04-04 09:00:00', 0, 'Specimen adequate.', 'AFB-24-0012', 'Cold stain', '2024-04-04 08:30:00', '2024-04-04 09:00:00');
INSERT INTO tbLabResultTB (RequestNum, Specimen, AFBSmear, Conventional, MGIT, Days, Hours, Identification, Streptomycin, Isoniazid, Rifampicin, Etambutol, Pyrazinamide, Others, PreReport, SavedAt) VALUES
  ('640002', 'SPUTUM', '2+', '0', '02', '12', '6', '0', '1', '0', '1', '1', '1', 'Contaminants: none', 'AFB seen on direct smear; culture in progress.', '2024-05-21 08:00:00');

-- 640012: an acid-fast bacilli smear of three takes.
INSERT INTO tbLabResultValues (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result20, SavedAt) VALUES
  ('640012', 'SPUTUM', '0', '1', '2', '04/01/2024 ', '04/02/2024', '04/03/2024', 'Specimen adequate.', '2024-04-04 09:00:00');

-- 640022: a Gram stain.
INSERT INTO tbLabResultGramStain (RequestNum, Specimen, Result, Pus1, Pus2, Epithelial1, Epithelial2, Organism, Seen, AFB, Smear, KOH, Remarks, SavedAt) VALUES
  ('640022', 'SPUTUM', 'Gram-positive cocci seen', '5-10', '>25', '+', '', '++', '+', '', '', 'Good quality specimen', '', '2024-04-04 12:00:00');

-- Demo rows of the sign-off dialog, the pickers and the reagent panel:
-- more technologists and pathologists (names with an apostrophe among them),
-- the section heads, the instruments, three examinations with reagents whose
-- items and stock are known, and requests 2000xx that show each case.

INSERT INTO Build_File..tbCoMedTech (EmployeeID, LastName, FirstName, MiddleName, License) VALUES
  ('MT201', 'O''CONNOR', 'BRIDGET', 'ANNE', '0071234'),
  ('MT202', 'SARMIENTO', 'JOSEFINA', 'CRUZ', '0068810'),
  ('MT203', 'LIMCACO', 'RENATO', '', '0059001');

INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialty, IsPathologist, IsSectionHead) VALUES
  ('D201', 'D''SOUZA', 'ANTONIO', 'REYES', 'Pathology', 1, 0),
  ('D202', 'EVANGELISTA', 'MARICEL', 'TAN', 'Pathology', 1, 0);

-- Special chemistry has no head of its own: the laboratory's head stands in.
INSERT INTO Build_File..tbCoLabSectionHead (SectionID, DoctorID) VALUES
  ('HEMA', 'D002'), ('COAG', 'D002'), ('CLMI', 'D002'), ('CHEM', 'D202'), ('BLBK', 'D202'),
  ('MICR', 'D201'), ('SERO', 'D201'), ('HIST', 'D001'), ('CYTO', 'D001');

INSERT INTO Build_File..tbCoLabExam (Code, ExamName, SectionID, FormType, ValueType, SpecimenID, Method, WithReagent) VALUES
  ('2101', 'PLATELET COUNT', 'HEMA', '1', '', 'BLD', 'Automated cell count', 1),
  ('2102', 'ANTISTREPTOLYSIN O TITER', 'SERO', '5', '', 'SER', 'Latex agglutination', 1),
  ('2103', 'ERYTHROCYTE SEDIMENTATION RATE', 'HEMA', '1', '', 'BLD', 'Westergren', 1);

INSERT INTO Build_File..TbCoLabReagents (ReagentCode, Reagent, MachineCode) VALUES
  ('R201', 'PLATELET REAGENT PACK, ANALYZER A', 'HEMA-A'),
  ('R202', 'ASO LATEX KIT', ''),
  ('R203', 'ESR TUBE, WESTERGREN', '');

INSERT INTO Build_File..tbCoLabExamReagent (ExamCode, ReagentCode, LocationID, Quantity, Preferred) VALUES
  ('2101', 'R201', 'LAB-HEMA', 1, 1),
  ('2102', 'R202', 'LAB-SERO', 1, 1),
  ('2103', 'R203', 'LAB-HEMA', 1, 1);

INSERT INTO Inventory..tbInvItem (ItemCode, ItemName, Unit, UnitPrice, SupplierName) VALUES
  ('I0201', 'HEMATOLOGY DILUENT 20 L', 'ML', 0.35, 'MEDSUPPLY TRADING'),
  ('I0202', 'LYSING REAGENT 500 ML', 'ML', 1.8, 'MEDSUPPLY TRADING'),
  ('I0203', 'PROBE CLEANSER 50 ML', 'ML', 2.4, 'CHEMTEK SUPPLY'),
  ('I0204', 'ASO LATEX REAGENT', 'TEST', 12.5, 'LABLINE DISTRIBUTORS');

-- The ESR tube (R203) consumes no stock item.
INSERT INTO Inventory..tbInvReagentItem (ReagentCode, ItemCode, Quantity, SortOrder) VALUES
  ('R201', 'I0201', 30, 1), ('R201', 'I0202', 1, 2), ('R201', 'I0203', 0.5, 3),
  ('R202', 'I0204', 2, 1);

INSERT INTO Inventory..tbInvStock (ItemCode, LocationID, OnHand, ReorderLevel) VALUES
  ('I0001', 'LAB-COAG', 24, 6), ('I0002', 'LAB-COAG', 30, 10),
  ('I0003', 'LAB-CLMI', 1500, 300), ('I0004', 'LAB-SERO', 180, 50),
  ('I0005', 'LAB-CHEM', 4000, 1000), ('I0006', 'LAB-CHEM', 900, 200),
  ('I0007', 'LAB-HEMA', 2500, 500), ('I0008', 'LAB-SERO', 120, 40),
  ('I0201', 'LAB-HEMA', 20000, 4000), ('I0202', 'LAB-HEMA', 1500, 500),
  ('I0203', 'LAB-HEMA', 200, 50), ('I0204', 'LAB-SERO', 96, 24);

INSERT INTO tbLabInstrumentName (InstrumentID, InstrumentName, SectionID, Manufacturer, Model, SerialNumber, ReagentCode, Active) VALUES
  ('HEMA-A', 'HEMATOLOGY ANALYZER A', 'HEMA', 'Kestrel Diagnostics', 'KX-21', 'SN-44120', 'R005', 1),
  ('HEMA-B', 'HEMATOLOGY ANALYZER B', 'HEMA', 'Kestrel Diagnostics', 'KX-10', 'SN-30981', 'R006', 1),
  ('CHEM-A', 'CHEMISTRY ANALYZER A', 'CHEM', 'Ardent Instruments', 'AC-400', 'AC4-7731', 'R004', 1),
  ('COAG-1', 'COAGULATION ANALYZER', 'COAG', 'Ardent Instruments', 'CG-2', 'CG2-0142', 'R001', 1),
  ('URIN-1', 'URINE STRIP READER', 'CLMI', 'Bellweather Medical', 'US-5', 'US5-1187', 'R002', 1);

-- 200001 platelet count, three reagent items, not yet logged
-- 200002 ASO titer, logged and signed off (MT202 with D202)
-- 200003 prothrombin time (no reagent), logged by MT003, not signed off
-- 200004 platelet count whose consumption is booked on the stock card
-- 200005 ESR, a reagent without items
-- 200006 hemoglobin, two reagent choices, logged by a clerk
-- 200007 a special chemistry examination (the laboratory's head proposed)
INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, SpecimenID, RequestDate, DoctorID, Rush, Transplant, Dialysis, ORNum, PathologistID, ReaderID, PhysicianID, ResidentID, SupExamID) VALUES
  ('200001', 'CH200001', 'P0001', 'V0001', '2101', NULL, '2024-04-02 08:10:00', 'D003', 'N', 'N', 'N', 'OR-21001', 'D001', 'D002', 'D003', 'D005', NULL),
  ('200002', 'CH200002', 'P0002', 'V0002', '2102', NULL, '2024-04-02 09:20:00', 'D004', 'N', 'N', 'N', 'OR-21002', 'D001', 'D002', 'D003', 'D005', NULL),
  ('200003', 'CH200003', 'P0006', 'V0006', '1102', NULL, '2024-04-03 10:30:00', 'D003', 'Y', 'N', 'N', 'OR-21003', 'D001', 'D002', 'D003', 'D005', NULL),
  ('200004', 'CH200004', 'P0005', 'V0005', '2101', NULL, '2024-04-03 11:40:00', 'D006', 'N', 'N', 'N', 'OR-21004', 'D001', 'D002', 'D003', 'D005', NULL),
  ('200005', 'CH200005', 'P0003', 'V0003', '2103', NULL, '2024-04-04 07:50:00', 'D004', 'N', 'N', 'N', 'OR-21005', 'D001', 'D002', 'D003', 'D005', NULL),
  ('200006', 'CH200006', 'P0001', 'V0001', '1139', NULL, '2024-04-04 08:55:00', 'D003', 'N', 'N', 'N', 'OR-21006', 'D001', 'D002', 'D003', 'D005', NULL),
  ('200007', 'CH200007', 'P0007', 'V0007', '1125', NULL, '2024-04-05 09:05:00', 'D006', 'N', 'N', 'N', 'OR-21007', 'D001', 'D002', 'D003', 'D005', NULL);

INSERT INTO tbLabLogbook (RequestNum, IDNum, LoggedBy, SampleSubmitted, LRATime, AccessionNum, LoggedAt, MedTechID, PathologistID) VALUES
  ('200002', 'V0002', 'MT202', '2024-04-02 09:35:00', '2024-04-02 09:50:00', 'S-24-2002', '2024-04-02 09:50:00', 'MT202', 'D202'),
  ('200003', 'V0006', 'MT003', '2024-04-03 10:40:00', '2024-04-03 10:55:00', 'S-24-2003', '2024-04-03 10:55:00', NULL, NULL),
  ('200004', 'V0005', 'MT001', '2024-04-03 11:50:00', '2024-04-03 12:05:00', 'S-24-2004', '2024-04-03 12:05:00', NULL, NULL),
  ('200006', 'V0001', 'CLERK01', '2024-04-04 09:00:00', '2024-04-04 09:10:00', 'S-24-2006', '2024-04-04 09:10:00', NULL, NULL);

INSERT INTO tbLabSignOff (RequestNum, MedTechID, PathologistID, SignedAt) VALUES
  ('200002', 'MT202', 'D202', '2024-04-02 10:45:00');

-- The booked consumption of 200004, as the result form's save posts it.
INSERT INTO Inventory..tbStockCard (Arg01, Arg02, Arg03, Arg04, Arg05, Arg06, Arg07, Arg08, Arg09, Arg10, Arg11, Arg12, Arg13, Arg14, Arg15, Arg16, Arg17, Arg18) VALUES
  ('CS', 'MR201', 'L200004', 'I0201', '04/03/2024', 'CS', 'CH200004', 30, 0, 10.5, 'MT001', 'PRN', '', 'D', 'MT001', 'LAB-HEMA', 'LAB-HEMA', 'OPD'),
  ('CS', 'MR201', 'L200004', 'I0202', '04/03/2024', 'CS', 'CH200004', 1, 0, 1.8, 'MT001', 'PRN', '', 'D', 'MT001', 'LAB-HEMA', 'LAB-HEMA', 'OPD'),
  ('CS', 'MR201', 'L200004', 'I0203', '04/03/2024', 'CS', 'CH200004', 0.5, 0, 1.2, 'MT001', 'PRN', '', 'D', 'MT001', 'LAB-HEMA', 'LAB-HEMA', 'OPD');

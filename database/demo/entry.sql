-- Base demo data: the hospital, its people, patients, the examinations and
-- one request for every pair of format codes the server dispatches on.
-- Request numbers are documented in database/README.md; tests rely on them.

INSERT INTO Patient_Data..tbHospitalInfo (Title, Company, address1, address2, Telephone) VALUES
  ('Department of Pathology and Laboratory Medicine', 'Riverside General Hospital',
   '123 Mabini Street, Riverside City', 'Region IV', '(02) 8123 4567');

INSERT INTO Patient_Data..tbPatient (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, CivilStatus, BloodType, Address) VALUES
  ('P0001', 'DELA CRUZ', 'JUAN', 'SANTOS', 'M', '1980-03-15', 'Married', 'O+', '12 Rizal Avenue, Riverside City'),
  ('P0002', 'REYES', 'MARIA', 'LOPEZ', 'F', '1992-07-22', 'Single', 'A+', '45 Luna Street, Riverside City'),
  ('P0003', 'SANTOS', 'MIGUEL', 'ANGELES', 'M', '2017-11-05', 'Single', 'B+', '7 Bonifacio Road, Riverside City'),
  ('P0004', 'GARCIA', 'ANA', 'BEA', 'F', '2021-02-10', 'Single', 'O+', '88 Del Pilar Street, Riverside City'),
  ('P0005', 'MENDOZA', 'ROSARIO', 'PEREZ', 'F', '1941-09-30', 'Widowed', 'AB+', '3 Mabini Street, Riverside City'),
  ('P0006', 'BAUTISTA', 'PEDRO', 'ALONZO', 'M', '1945-01-12', 'Married', 'O-', '19 Aguinaldo Street, Riverside City'),
  ('P0007', 'O''BRIEN', 'KATHLEEN', '', 'F', '1975-06-01', 'Married', 'A-', '2 Harbor View, Riverside City'),
  ('P0008', 'RAMOS', 'CARLO', 'DIAZ', 'M', '1990-10-08', 'Married', 'B+', '31 Quezon Boulevard, Riverside City');

INSERT INTO Patient_Data..tbPatientVisit (IDNum, HospNum, PatientType, RoomID, Class, Ward, VisitDate) VALUES
  ('V0001', 'P0001', 'I', '301', 'PRIVATE', 'MEDICAL WARD', '2024-03-01 08:00:00'),
  ('V0002', 'P0002', 'O', '', '', 'OUT-PATIENT', '2024-03-01 09:00:00'),
  ('V0003', 'P0003', 'I', '210', 'WARD', 'PEDIATRIC WARD', '2024-03-01 10:00:00'),
  ('V0004', 'P0004', 'E', 'ER-2', '', 'EMERGENCY', '2024-03-01 11:00:00'),
  ('V0005', 'P0005', 'I', '405', 'SEMI-PRIVATE', 'MEDICAL WARD', '2024-03-01 12:00:00'),
  ('V0006', 'P0006', 'O', '', '', 'OUT-PATIENT', '2024-03-01 13:00:00'),
  ('V0007', 'P0007', 'O', '', '', 'OUT-PATIENT', '2024-03-01 14:00:00'),
  ('V0008', 'P0008', 'O', '', '', 'OUT-PATIENT', '2024-03-01 15:00:00');

INSERT INTO Build_File..tbCoLabSection (SectionID, LabSection) VALUES
  ('HEMA', 'HEMATOLOGY'), ('CHEM', 'CLINICAL CHEMISTRY'), ('CLMI', 'CLINICAL MICROSCOPY'),
  ('MICR', 'MICROBIOLOGY'), ('SERO', 'SEROLOGY AND IMMUNOLOGY'), ('BLBK', 'BLOOD BANK'),
  ('HIST', 'HISTOPATHOLOGY'), ('CYTO', 'CYTOLOGY'), ('SPEC', 'SPECIAL CHEMISTRY'), ('COAG', 'COAGULATION');

INSERT INTO Build_File..tbCoLabSpecimen (SpecimenID, Specimen) VALUES
  ('BLD', 'WHOLE BLOOD'), ('SER', 'SERUM'), ('PLS', 'CITRATED PLASMA'), ('URN', 'URINE'),
  ('STL', 'STOOL'), ('SPT', 'SPUTUM'), ('TIS', 'TISSUE'), ('CVX', 'CERVICAL SMEAR'),
  ('STN', 'CALCULUS'), ('SMN', 'SEMEN'), ('ART', 'ARTERIAL BLOOD'), ('BFL', 'BODY FLUID'),
  ('CSF', 'CEREBROSPINAL FLUID');

INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialty, IsPathologist, IsSectionHead) VALUES
  ('D001', 'SANTIAGO', 'ROBERTO', 'LIM', 'Pathology', 1, 1),
  ('D002', 'VILLANUEVA', 'CARMEN', 'DIAZ', 'Pathology', 1, 0),
  ('D003', 'AQUINO', 'RAMON', 'CRUZ', 'Internal Medicine', 0, 0),
  ('D004', 'TORRES', 'ELENA', 'RAMOS', 'Pediatrics', 0, 0),
  ('D005', 'NAVARRO', 'JOSE', 'MARI', 'Surgery (resident)', 0, 0),
  ('D006', 'CASTILLO', 'LIZA', NULL, 'Obstetrics and Gynecology', 0, 0),
  ('D007', NULL, 'ISABEL', NULL, 'Pathology', 1, 0);

INSERT INTO Build_File..tbCoMedTech (EmployeeID, LastName, FirstName, MiddleName, License) VALUES
  ('MT001', 'LIM', 'GRACE', 'ANN', '0045123'),
  ('MT002', 'OCAMPO', 'MARK', 'DAVID', '0051877'),
  ('MT003', 'DIZON', 'PAULA', 'REYES', '0060342');

INSERT INTO Build_File..tbCoLabExam (Code, ExamName, SectionID, FormType, ValueType, SpecimenID, Method, WithReagent) VALUES
  ('1101', 'ACTIVATED PARTIAL THROMBOPLASTIN TIME', 'COAG', 'H', '0', 'PLS', 'Clot detection', 1),
  ('1102', 'PROTHROMBIN TIME', 'COAG', 'H', '1', 'PLS', 'Clot detection', 0),
  ('1103', 'STONE ANALYSIS', 'CLMI', 'H', 'B', 'STN', 'Chemical', 0),
  ('1104', 'URINALYSIS', 'CLMI', 'H', 'U', 'URN', 'Reagent strip and microscopy', 1),
  ('1105', 'HISTOPATHOLOGY', 'HIST', 'H', 'H', 'TIS', 'Paraffin section, H&E', 0),
  ('1106', 'PAP SMEAR', 'CYTO', 'H', 'P', 'CVX', 'Conventional smear', 0),
  ('1107', 'LIPID PROFILE', 'CHEM', 'H', 'W', 'SER', 'Enzymatic', 0),
  ('1108', 'ARTERIAL BLOOD GAS', 'CHEM', 'H', 'R', 'ART', 'Electrode', 0),
  ('1109', 'ROUTINE STOOL EXAM', 'CLMI', 'H', 'S', 'STL', 'Direct smear', 0),
  ('1110', 'BODY FLUID ANALYSIS', 'CLMI', 'H', 'L', 'BFL', 'Cell count', 0),
  ('1111', 'TYPHIDOT', 'SERO', 'H', 'T', 'SER', 'Dot immunoassay', 0),
  ('1112', 'FECALYSIS', 'CLMI', 'H', 'E', 'STL', 'Direct smear', 0),
  ('1113', 'FECAL OCCULT BLOOD', 'CLMI', 'H', 'O', 'STL', 'Guaiac', 0),
  ('1114', 'SEMEN ANALYSIS', 'CLMI', 'H', 'F', 'SMN', 'Microscopy', 0),
  ('1115', 'GRAM STAIN', 'MICR', 'H', 'K', 'SPT', 'Gram', 0),
  ('1116', 'COOMBS TEST', 'BLBK', 'H', 'X', 'BLD', 'Tube', 0),
  ('1117', 'ANA PANEL', 'SERO', 'H', 'Y', 'SER', 'Immunoblot', 0),
  ('1118', 'AFB STAIN', 'MICR', 'H', '4', 'SPT', 'Ziehl-Neelsen', 0),
  ('1119', 'ANTIPHOSPHOLIPID ANTIBODY PANEL', 'SERO', 'H', '8', 'SER', 'ELISA', 0),
  ('1120', 'HEPATITIS B SURFACE ANTIGEN', 'SERO', 'P', '5', 'SER', 'Immunochromatography', 1),
  ('1121', 'DENGUE NS1 ANTIGEN', 'SERO', 'P', 'D', 'SER', 'Immunochromatography', 0),
  ('1122', 'HIV SCREENING', 'SERO', 'P', 'I', 'SER', 'Chemiluminescence', 0),
  ('1123', 'SERUM ELECTROLYTES', 'CHEM', 'P', '2', 'SER', 'Ion-selective electrode', 0),
  ('1124', 'LIVER FUNCTION PANEL', 'CHEM', 'P', '3', 'SER', 'Photometry', 0),
  ('1125', 'THYROID PANEL', 'SPEC', 'P', '6', 'SER', 'Chemiluminescence', 0),
  ('1126', 'FASTING BLOOD SUGAR', 'CHEM', 'P', '1', 'SER', 'Glucose oxidase', 1),
  ('1127', 'CREATININE', 'CHEM', 'P', '7', 'SER', 'Jaffe', 0),
  ('1128', 'BLOOD UREA NITROGEN', 'CHEM', 'P', '8', 'SER', 'Urease', 0),
  ('1129', 'URIC ACID', 'CHEM', 'P', 'B', 'SER', 'Uricase', 0),
  ('1130', 'PREGNANCY TEST', 'SERO', 'D', '0', 'URN', 'Immunochromatography', 0),
  ('1131', 'BACTERIOLOGY', 'MICR', 'J', '1', 'SPT', 'Culture', 0),
  ('1132', 'URINE CULTURE AND SENSITIVITY', 'MICR', 'J', 'C', 'URN', 'Culture, disc diffusion', 0),
  ('1133', 'BLOOD CULTURE AND SENSITIVITY', 'MICR', 'J', '', 'BLD', 'Culture, disc diffusion', 0),
  ('1134', 'COMPLETE BLOOD COUNT', 'HEMA', '2', '', 'BLD', 'Automated cell count', 0),
  ('1135', 'CLOTTING FACTOR PANEL', 'COAG', '3', '', 'PLS', 'Clot detection', 0),
  ('1136', 'CARDIAC ENZYMES', 'CHEM', '6', '', 'SER', 'Enzymatic', 0),
  ('1137', 'DRUG SCREENING PANEL', 'SPEC', '9', '', 'URN', 'Immunoassay', 0),
  ('1138', 'PERIPHERAL BLOOD SMEAR', 'HEMA', '4', '', 'BLD', 'Wright stain', 0),
  ('1139', 'HEMOGLOBIN', 'HEMA', '1', '', 'BLD', 'Cyanmethemoglobin', 1),
  ('1140', 'SERUM SODIUM', 'CHEM', '7', '', 'SER', 'Ion-selective electrode', 0),
  ('1141', 'SERUM POTASSIUM', 'CHEM', '8', '', 'SER', 'Ion-selective electrode', 0),
  ('1142', 'TOTAL CHOLESTEROL', 'CHEM', 'B', '', 'SER', 'Enzymatic', 0),
  ('1143', 'RHEUMATOID FACTOR', 'SERO', '5', '', 'SER', 'Latex agglutination', 1),
  ('1144', 'WIDAL TEST', 'SERO', 'W', '', 'SER', 'Slide agglutination', 0),
  ('1145', 'C-REACTIVE PROTEIN', 'SERO', 'I', '', 'SER', 'Latex agglutination', 0),
  ('1146', 'CROSSMATCHING', 'BLBK', 'X', '1', 'BLD', 'Tube, three phases', 0),
  ('1147', 'CROSSMATCHING, EMERGENCY', 'BLBK', 'X', '2', 'BLD', 'Tube, immediate spin', 0),
  ('1148', 'TB CULTURE', 'MICR', 'Q', '', 'SPT', 'Liquid culture', 0),
  ('1149', 'CUSTOM LAYOUT EXAM', 'SPEC', 'Z', '', 'SER', '', 0),
  ('1150', 'UNFORMATTED H-Z', 'SPEC', 'H', 'Z', 'SER', '', 0),
  ('1151', 'UNFORMATTED P-A', 'SPEC', 'P', 'A', 'SER', '', 0),
  ('1152', 'UNFORMATTED X-3', 'BLBK', 'X', '3', 'BLD', '', 0),
  ('1153', 'UNFORMATTED EMPTY', 'SPEC', '', '', 'SER', '', 0),
  ('1154', 'LOWER-CASE h-U', 'CLMI', 'h', 'U', 'URN', '', 0),
  ('1155', 'LOWER-CASE j-1', 'MICR', 'j', '1', 'SPT', '', 0);

-- Reagents: one choice for most, two for HEMOGLOBIN (the "more than one" case).
INSERT INTO Build_File..TbCoLabReagents (ReagentCode, Reagent, MachineCode) VALUES
  ('R001', 'APTT REAGENT KIT', 'COAG-1'),
  ('R002', 'URINE REAGENT STRIP', ''),
  ('R003', 'HBSAG RAPID TEST KIT', ''),
  ('R004', 'GLUCOSE REAGENT, ANALYZER A', 'CHEM-A'),
  ('R005', 'HEMOGLOBIN, ANALYZER A', 'HEMA-A'),
  ('R006', 'HEMOGLOBIN, ANALYZER B', 'HEMA-B'),
  ('R007', 'RF LATEX KIT', '');

INSERT INTO Build_File..tbCoLabExamReagent (ExamCode, ReagentCode, LocationID, Quantity, Preferred) VALUES
  ('1101', 'R001', 'LAB-COAG', 1, 1),
  ('1104', 'R002', 'LAB-CLMI', 1, 1),
  ('1120', 'R003', 'LAB-SERO', 1, 1),
  ('1126', 'R004', 'LAB-CHEM', 1, 1),
  ('1139', 'R005', 'LAB-HEMA', 1, 1),
  ('1139', 'R006', 'LAB-HEMA', 1, 0),
  ('1143', 'R007', 'LAB-SERO', 2, 1);

INSERT INTO Inventory..tbInvItem (ItemCode, ItemName, Unit, UnitPrice, SupplierName) VALUES
  ('I0001', 'APTT REAGENT 10 ML', 'VIAL', 450, 'MEDSUPPLY TRADING'),
  ('I0002', 'CALCIUM CHLORIDE 0.025M', 'VIAL', 120, 'MEDSUPPLY TRADING'),
  ('I0003', 'URINE REAGENT STRIP', 'STRIP', 15, 'LABLINE DISTRIBUTORS'),
  ('I0004', 'HBSAG TEST CASSETTE', 'PC', 85, 'LABLINE DISTRIBUTORS'),
  ('I0005', 'GLUCOSE REAGENT 500 ML', 'ML', 2.5, 'CHEMTEK SUPPLY'),
  ('I0006', 'SAMPLE CUP', 'PC', 3, 'CHEMTEK SUPPLY'),
  ('I0007', 'DRABKIN REAGENT', 'ML', 1.2, 'MEDSUPPLY TRADING'),
  ('I0008', 'RF LATEX REAGENT', 'TEST', 40, 'LABLINE DISTRIBUTORS');

INSERT INTO Inventory..tbInvReagentItem (ReagentCode, ItemCode, Quantity, SortOrder) VALUES
  ('R001', 'I0001', 1, 1), ('R001', 'I0002', 1, 2),
  ('R002', 'I0003', 1, 1),
  ('R003', 'I0004', 1, 1),
  ('R004', 'I0005', 2, 1), ('R004', 'I0006', 1, 2),
  ('R005', 'I0007', 5, 1),
  ('R006', 'I0007', 4, 1),
  ('R007', 'I0008', 2, 1);

-- The requests. RefNum is "CH" and the request number.
INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, SpecimenID, RequestDate, DoctorID, Rush, Transplant, Dialysis, ORNum, PathologistID, ReaderID, PhysicianID, ResidentID, SupExamID) VALUES
  ('100001', 'CH100001', 'P0006', 'V0006', '1101', NULL, '2024-03-02 08:07:00', 'D004', 'N', 'N', 'N', 'OR-20001', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100002', 'CH100002', 'P0001', 'V0001', '1102', NULL, '2024-03-03 09:14:00', 'D006', 'N', 'N', 'N', 'OR-20002', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100003', 'CH100003', 'P0001', 'V0001', '1103', NULL, '2024-03-04 10:21:00', 'D003', 'N', 'N', 'N', 'OR-20003', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100004', 'CH100004', 'P0002', 'V0002', '1104', NULL, '2024-03-05 11:28:00', 'D004', 'N', 'N', 'N', 'OR-20004', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100005', 'CH100005', 'P0005', 'V0005', '1105', NULL, '2024-03-06 12:35:00', 'D003', 'N', 'N', 'N', 'OR-20005', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100006', 'CH100006', 'P0002', 'V0002', '1106', NULL, '2024-03-07 13:42:00', 'D004', 'N', 'N', 'N', 'OR-20006', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100007', 'CH100007', 'P0006', 'V0006', '1107', NULL, '2024-03-08 14:49:00', 'D006', 'N', 'N', 'N', 'OR-20007', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100008', 'CH100008', 'P0005', 'V0005', '1108', NULL, '2024-03-09 15:56:00', 'D003', 'N', 'N', 'N', 'OR-20008', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100009', 'CH100009', 'P0003', 'V0003', '1109', NULL, '2024-03-10 16:03:00', 'D004', 'Y', 'N', 'N', 'OR-20009', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100010', 'CH100010', 'P0001', 'V0001', '1110', NULL, '2024-03-11 07:10:00', 'D003', 'N', 'N', 'N', 'OR-20010', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100011', 'CH100011', 'P0003', 'V0003', '1111', NULL, '2024-03-12 08:17:00', 'D004', 'N', 'N', 'N', 'OR-20011', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100012', 'CH100012', 'P0004', 'V0004', '1112', NULL, '2024-03-13 09:24:00', 'D006', 'N', 'N', 'N', 'OR-20012', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100013', 'CH100013', 'P0006', 'V0006', '1113', NULL, '2024-03-14 10:31:00', 'D003', 'N', 'N', 'N', 'OR-20013', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100014', 'CH100014', 'P0001', 'V0001', '1114', NULL, '2024-03-15 11:38:00', 'D004', 'N', 'N', 'N', 'OR-20014', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100015', 'CH100015', 'P0002', 'V0002', '1115', NULL, '2024-03-16 12:45:00', 'D003', 'N', 'N', 'N', 'OR-20015', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100016', 'CH100016', 'P0004', 'V0004', '1116', NULL, '2024-03-17 13:52:00', 'D004', 'N', 'N', 'N', 'OR-20016', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100017', 'CH100017', 'P0002', 'V0002', '1117', NULL, '2024-03-18 14:59:00', 'D006', 'N', 'N', 'N', 'OR-20017', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100018', 'CH100018', 'P0005', 'V0005', '1118', NULL, '2024-03-19 15:06:00', 'D003', 'Y', 'N', 'N', 'OR-20018', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100019', 'CH100019', 'P0002', 'V0002', '1119', NULL, '2024-03-20 16:13:00', 'D004', 'N', 'N', 'N', 'OR-20019', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100020', 'CH100020', 'P0001', 'V0001', '1120', NULL, '2024-03-21 07:20:00', 'D003', 'N', 'N', 'N', 'OR-20020', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100021', 'CH100021', 'P0003', 'V0003', '1121', NULL, '2024-03-22 08:27:00', 'D004', 'N', 'N', 'N', 'OR-20021', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100022', 'CH100022', 'P0002', 'V0002', '1122', NULL, '2024-03-23 09:34:00', 'D006', 'N', 'N', 'N', 'OR-20022', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100023', 'CH100023', 'P0005', 'V0005', '1123', NULL, '2024-03-24 10:41:00', 'D003', 'N', 'N', 'N', 'OR-20023', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100024', 'CH100024', 'P0006', 'V0006', '1124', NULL, '2024-03-25 11:48:00', 'D004', 'N', 'N', 'N', 'OR-20024', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100025', 'CH100025', 'P0002', 'V0002', '1125', NULL, '2024-03-26 12:55:00', 'D003', 'N', 'N', 'N', 'OR-20025', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100026', 'CH100026', 'P0001', 'V0001', '1126', NULL, '2024-03-27 13:02:00', 'D004', 'N', 'N', 'N', 'OR-20026', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100027', 'CH100027', 'P0005', 'V0005', '1127', NULL, '2024-03-01 14:09:00', 'D006', 'Y', 'N', 'N', 'OR-20027', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100028', 'CH100028', 'P0006', 'V0006', '1128', NULL, '2024-03-02 15:16:00', 'D003', 'N', 'N', 'N', 'OR-20028', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100029', 'CH100029', 'P0002', 'V0002', '1129', NULL, '2024-03-03 16:23:00', 'D004', 'N', 'N', 'N', 'OR-20029', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100030', 'CH100030', 'P0002', 'V0002', '1130', NULL, '2024-03-04 07:30:00', 'D003', 'N', 'N', 'N', 'OR-20030', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100031', 'CH100031', 'P0005', 'V0005', '1131', NULL, '2024-03-05 08:37:00', 'D004', 'N', 'N', 'N', 'OR-20031', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100032', 'CH100032', 'P0002', 'V0002', '1132', NULL, '2024-03-06 09:44:00', 'D006', 'N', 'N', 'N', 'OR-20032', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100033', 'CH100033', 'P0006', 'V0006', '1133', NULL, '2024-03-07 10:51:00', 'D003', 'N', 'N', 'N', 'OR-20033', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100034', 'CH100034', 'P0003', 'V0003', '1134', NULL, '2024-03-08 11:58:00', 'D004', 'N', 'N', 'N', 'OR-20034', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100035', 'CH100035', 'P0006', 'V0006', '1135', NULL, '2024-03-09 12:05:00', 'D003', 'N', 'N', 'N', 'OR-20035', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100036', 'CH100036', 'P0005', 'V0005', '1136', NULL, '2024-03-10 13:12:00', 'D004', 'Y', 'N', 'N', 'OR-20036', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100037', 'CH100037', 'P0001', 'V0001', '1137', NULL, '2024-03-11 14:19:00', 'D006', 'N', 'N', 'N', 'OR-20037', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100038', 'CH100038', 'P0004', 'V0004', '1138', NULL, '2024-03-12 15:26:00', 'D003', 'N', 'N', 'N', 'OR-20038', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100039', 'CH100039', 'P0004', 'V0004', '1139', NULL, '2024-03-13 16:33:00', 'D004', 'N', 'N', 'N', 'OR-20039', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100040', 'CH100040', 'P0005', 'V0005', '1140', NULL, '2024-03-14 07:40:00', 'D003', 'N', 'N', 'N', 'OR-20040', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100041', 'CH100041', 'P0006', 'V0006', '1141', NULL, '2024-03-15 08:47:00', 'D004', 'N', 'N', 'N', 'OR-20041', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100042', 'CH100042', 'P0001', 'V0001', '1142', NULL, '2024-03-16 09:54:00', 'D006', 'N', 'N', 'N', 'OR-20042', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100043', 'CH100043', 'P0005', 'V0005', '1143', NULL, '2024-03-17 10:01:00', 'D003', 'N', 'N', 'N', 'OR-20043', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100044', 'CH100044', 'P0003', 'V0003', '1144', NULL, '2024-03-18 11:08:00', 'D004', 'N', 'N', 'N', 'OR-20044', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100045', 'CH100045', 'P0001', 'V0001', '1145', NULL, '2024-03-19 12:15:00', 'D003', 'Y', 'N', 'N', 'OR-20045', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100046', 'CH100046', 'P0005', 'V0005', '1146', NULL, '2024-03-20 13:22:00', 'D004', 'N', 'N', 'N', 'OR-20046', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100047', 'CH100047', 'P0001', 'V0001', '1147', NULL, '2024-03-21 14:29:00', 'D006', 'N', 'N', 'N', 'OR-20047', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100048', 'CH100048', 'P0006', 'V0006', '1148', NULL, '2024-03-22 15:36:00', 'D003', 'N', 'N', 'N', 'OR-20048', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100049', 'CH100049', 'P0002', 'V0002', '1149', NULL, '2024-03-23 16:43:00', 'D004', 'N', 'N', 'N', 'OR-20049', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100050', 'CH100050', 'P0001', 'V0001', '1150', NULL, '2024-03-24 07:50:00', 'D003', 'N', 'N', 'N', 'OR-20050', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100051', 'CH100051', 'P0002', 'V0002', '1151', NULL, '2024-03-25 08:57:00', 'D004', 'N', 'N', 'N', 'OR-20051', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100052', 'CH100052', 'P0005', 'V0005', '1152', NULL, '2024-03-26 09:04:00', 'D006', 'N', 'N', 'N', 'OR-20052', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100053', 'CH100053', 'P0006', 'V0006', '1153', NULL, '2024-03-27 10:11:00', 'D003', 'N', 'N', 'N', 'OR-20053', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100054', 'CH100054', 'P0002', 'V0002', '1154', NULL, '2024-03-01 11:18:00', 'D004', 'Y', 'N', 'N', 'OR-20054', 'D001', 'D002', 'D003', 'D005', NULL),
  ('100055', 'CH100055', 'P0003', 'V0003', '1155', NULL, '2024-03-02 12:25:00', 'D003', 'N', 'N', 'N', 'OR-20055', 'D001', 'D002', 'D003', 'D005', NULL);

-- A second typhoid rapid test (the shared-form case), a request without a
-- request date, and a patient whose name holds an apostrophe.
INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, RequestDate, DoctorID, PathologistID, ReaderID, PhysicianID, ResidentID) VALUES
  ('100056', 'CH100056', 'P0006', 'V0006', '1111', '2024-03-20 10:00:00', 'D003', 'D001', 'D002', 'D003', 'D005'),
  ('100057', 'CH100057', 'P0002', 'V0002', '1126', NULL, 'D003', 'D001', 'D002', 'D003', 'D005'),
  ('100058', 'CH100058', 'P0007', 'V0007', '1120', '2024-03-21 11:30:00', 'D006', 'D001', 'D002', 'D003', 'D005');

-- Request 100020 has been logged and saved once (edit and verify mode show it).
INSERT INTO tbLabLogbook (RequestNum, IDNum, LoggedBy, SampleSubmitted, LRATime, AccessionNum, LoggedAt, MedTechID, PathologistID) VALUES
  ('100020', 'V0001', 'MT001', '2024-03-21 08:30:00', '2024-03-21 08:45:00', 'S-24-0020', '2024-03-21 08:45:00', 'MT001', 'D001');
INSERT INTO tbLabResultHeader (RequestNum, LRATime, SampleSubmitted, ResultDate, EntryMode, Remarks, AccessionNum, Method, DateFinished, InstrumentID, SavedBy, SavedAt) VALUES
  ('100020', '2024-03-21 08:45:00', '2024-03-21 08:30:00', '2024-03-21 09:40:00', 1, 'Repeat testing advised.',
   'S-24-0020', 'Immunochromatography', '2024-03-21 09:30:00', NULL, 'MT001', '2024-03-21 09:40:00');

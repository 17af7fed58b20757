-- Demo data of the configurable result forms: the multi-examination form
-- (a two-request charge of format 2, a numeric panel of format 9, a profile
-- of format "P" with value type 3) and the free-text form (format 4).
INSERT INTO Build_File..tbCoLabExam (Code, ExamName, SectionID, FormType, ValueType, SpecimenID, Method, WithReagent) VALUES
  ('125', 'MALARIAL SMEAR', 'HEMA', '2', '', 'BLD', 'Giemsa stain', 0),
  ('4102', 'MALARIA ANTIGEN', 'HEMA', '2', '', 'BLD', 'Immunochromatography', 0),
  ('4103', 'SERUM DIGOXIN', 'SPEC', '9', '', 'SER', 'Immunoassay', 0),
  ('4104', 'SERUM LITHIUM', 'SPEC', '9', '', 'SER', 'Ion-selective electrode', 0),
  ('4105', 'LIPID PROFILE', 'CHEM', 'P', '3', 'SER', 'Enzymatic', 0),
  ('4106', 'BONE MARROW ASPIRATE', 'HEMA', '4', '', 'BFL', 'Wright-Giemsa stain', 0);

INSERT INTO Build_File..tbCoLabPanelItem (ExamCode, ItemCode, ItemName, NormalRange, Unit, LowLimit, HighLimit, Extra, SortOrder) VALUES
  ('4103', '4103', 'SERUM DIGOXIN', '0.8 - 2.0', 'ng/mL', '0.8', '2.0', '1.28', 1),
  ('4104', '4104', 'SERUM LITHIUM', '0.6 - 1.2', 'mmol/L', '0.6', '1.2', '1', 1),
  ('1137', '1137', 'DRUG SCREENING PANEL', '0 - 50', 'ng/mL', '0', '50', '', 1),
  ('4105', '4105A', 'TOTAL CHOLESTEROL', '3.9 - 5.2', 'mmol/L', '3.9', '5.2', '', 1),
  ('4105', '4105B', 'TRIGLYCERIDES', '0.4 - 1.7', 'mmol/L', '0.4', '1.7', '', 2),
  ('4105', '4105C', 'HDL CHOLESTEROL', '0.9 - 1.9', 'mmol/L', '0.9', '1.9', '', 3);

INSERT INTO Build_File..tbCoLabExamTemplate (ExamCode, GridNum, TemplateText) VALUES
  ('4106', 1, 'CELLULARITY' || char(13) || char(10) || 'M:E RATIO' || char(13) || char(10) || '   ' || char(13) || char(10)
              || 'ERYTHROPOIESIS' || char(13) || char(10)),
  ('4106', 2, 'IMPRESSION' || char(13) || char(10) || 'RECOMMENDATION' || char(13) || char(10)),
  ('1138', 1, 'RBC MORPHOLOGY' || char(13) || char(10) || 'WBC MORPHOLOGY' || char(13) || char(10)
              || 'PLATELETS' || char(13) || char(10)),
  ('1138', 2, 'IMPRESSION' || char(13) || char(10));

INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, SpecimenID, RequestDate, DoctorID, Rush, Transplant, Dialysis, ORNum, PathologistID, ReaderID, PhysicianID, ResidentID, SupExamID) VALUES
  ('400001', 'CH400001', 'P0002', 'V0002', '125', NULL, '2024-04-02 08:10:00', 'D004', 'N', 'N', 'N', 'OR-40001', 'D001', 'D002', 'D003', 'D005', NULL),
  ('400002', 'CH400001', 'P0002', 'V0002', '4102', NULL, '2024-04-02 08:10:00', 'D004', 'N', 'N', 'N', 'OR-40001', 'D001', 'D002', 'D003', 'D005', NULL),
  ('400003', 'CH400003', 'P0003', 'V0003', '4103', NULL, '2024-04-03 09:20:00', 'D003', 'N', 'N', 'N', 'OR-40003', 'D001', 'D002', 'D003', 'D005', NULL),
  ('400004', 'CH400003', 'P0003', 'V0003', '4104', NULL, '2024-04-03 09:20:00', 'D003', 'N', 'N', 'N', 'OR-40003', 'D001', 'D002', 'D003', 'D005', NULL),
  ('400005', 'CH400005', 'P0004', 'V0004', '4105', NULL, '2024-04-04 10:30:00', 'D004', 'N', 'N', 'N', 'OR-40005', 'D001', 'D002', 'D003', 'D005', NULL),
  ('400006', 'CH400006', 'P0005', 'V0005', '4106', NULL, '2024-04-05 11:40:00', 'D006', 'N', 'N', 'N', 'OR-40006', 'D001', 'D002', 'D003', 'D005', NULL);

-- The items of the base profiles that open the multi-examination form.
INSERT INTO Build_File..tbCoLabPanelItem (ExamCode, ItemCode, ItemName, NormalRange, Unit, LowLimit, HighLimit, Extra, SortOrder) VALUES
  ('1123', '1123A', 'SODIUM', '135 - 145', 'mmol/L', '135', '145', '', 1),
  ('1123', '1123B', 'POTASSIUM', '3.5 - 5.1', 'mmol/L', '3.5', '5.1', '', 2),
  ('1123', '1123C', 'CHLORIDE', '98 - 107', 'mmol/L', '98', '107', '', 3),
  ('1124', '1124A', 'SGPT (ALT)', '0 - 40', 'U/L', '0', '40', '', 1),
  ('1124', '1124B', 'SGOT (AST)', '0 - 38', 'U/L', '0', '38', '', 2),
  ('1124', '1124C', 'TOTAL BILIRUBIN', '3.4 - 20.5', 'umol/L', '3.4', '20.5', '', 3),
  ('1125', '1125A', 'TSH', '0.27 - 4.2', 'uIU/mL', '0.27', '4.2', '', 1),
  ('1125', '1125B', 'FREE T4', '12 - 22', 'pmol/L', '12', '22', '', 2);

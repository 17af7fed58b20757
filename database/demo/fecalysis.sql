-- Demo rows of the fecalysis, stool and body-fluid forms (requests 520001-529999).

-- The fixed lists of the findings by list index (the fecalysis form uses 0 to
-- 12; the stool form 0 to 7 in its own meaning; the stone form shares them).
INSERT INTO Build_File..tbCoFecalysisValue (FieldIndex, SortOrder, Value, IsDefault) VALUES
  (0, 1, 'Brown', 1),
  (0, 2, 'Yellow', 0),
  (0, 3, 'Green', 0),
  (0, 4, 'Black', 0),
  (0, 5, 'Red', 0),
  (0, 6, 'Clay-colored', 0),
  (1, 1, 'Formed', 1),
  (1, 2, 'Soft', 0),
  (1, 3, 'Semi-formed', 0),
  (1, 4, 'Mushy', 0),
  (1, 5, 'Watery', 0),
  (1, 6, 'Mucoid', 0),
  (2, 1, '0-2 /hpf', 1),
  (2, 2, '2-5 /hpf', 0),
  (2, 3, '5-10 /hpf', 0),
  (2, 4, '10-20 /hpf', 0),
  (2, 5, 'Many', 0),
  (3, 1, '0-2 /hpf', 1),
  (3, 2, '2-5 /hpf', 0),
  (3, 3, '5-10 /hpf', 0),
  (3, 4, 'Many', 0),
  (4, 1, 'None', 1),
  (4, 2, 'Few', 0),
  (4, 3, 'Moderate', 0),
  (4, 4, 'Many', 0),
  (5, 1, 'None', 1),
  (5, 2, 'Yeast cells', 0),
  (5, 3, 'Starch granules', 0),
  (5, 4, 'Muscle fibers', 0),
  (6, 1, 'None seen', 1),
  (6, 2, 'Rare', 0),
  (6, 3, 'Few', 0),
  (6, 4, 'Many', 0),
  (7, 1, 'None seen', 1),
  (7, 2, 'Rare', 0),
  (7, 3, 'Few', 0),
  (7, 4, 'Many', 0),
  (8, 1, 'None seen', 1),
  (8, 2, 'Rare', 0),
  (8, 3, 'Few', 0),
  (8, 4, 'Many', 0),
  (9, 1, 'None seen', 1),
  (9, 2, 'Cysts seen', 0),
  (9, 3, 'Trophozoites seen', 0),
  (10, 1, 'None seen', 1),
  (10, 2, 'Rare', 0),
  (10, 3, 'Few', 0),
  (10, 4, 'Many', 0),
  (11, 1, 'None seen', 1),
  (11, 2, 'Rare', 0),
  (11, 3, 'Few', 0),
  (11, 4, 'Many', 0),
  (12, 1, 'None seen', 1),
  (12, 2, 'Rare', 0),
  (12, 3, 'Few', 0),
  (12, 4, 'Many', 0);

-- 520001 fecalysis (E), new; 520002 fecal occult blood (O), new;
-- 520003 fecalysis with a saved result; 520011 stool, new; 520012 stool
-- with a saved result; 520021 body fluid, new; 520022 body fluid with a
-- saved result; 520023 body fluid with a saved row but neither a saved
-- header nor an LRA time.
INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, RequestDate, DoctorID, PathologistID, ReaderID, PhysicianID, ResidentID) VALUES
  ('520001', 'CH520001', 'P0002', 'V0002', '1112', '2024-05-02 08:10:00', 'D003', 'D001', 'D002', 'D003', 'D005'),
  ('520002', 'CH520002', 'P0001', 'V0001', '1113', '2024-05-02 08:20:00', 'D003', 'D001', 'D002', 'D003', 'D005'),
  ('520003', 'CH520003', 'P0004', 'V0004', '1112', '2024-05-02 08:30:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('520011', 'CH520011', 'P0003', 'V0003', '1109', '2024-05-03 09:10:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('520012', 'CH520012', 'P0005', 'V0005', '1109', '2024-05-03 09:20:00', 'D003', 'D001', 'D002', 'D003', 'D005'),
  ('520021', 'CH520021', 'P0001', 'V0001', '1110', '2024-05-04 10:10:00', 'D003', 'D001', 'D002', 'D003', 'D005'),
  ('520022', 'CH520022', 'P0006', 'V0006', '1110', '2024-05-04 10:20:00', 'D006', 'D001', 'D002', 'D003', 'D005'),
  ('520023', 'CH520023', 'P0002', 'V0002', '1110', '2024-05-04 10:30:00', 'D006', 'D001', 'D002', 'D003', 'D005');

INSERT INTO tbLabLogbook (RequestNum, IDNum, LoggedBy, SampleSubmitted, LRATime, AccessionNum, LoggedAt) VALUES
  ('520003', 'V0004', 'MT002', '2024-05-02 09:00:00', '2024-05-02 09:05:00', 'F-24-0003', '2024-05-02 09:05:00'),
  ('520012', 'V0005', 'MT002', '2024-05-03 09:40:00', '2024-05-03 10:15:00', 'S-24-0012', '2024-05-03 09:45:00'),
  ('520022', 'V0006', 'MT002', '2024-05-04 10:40:00', '2024-05-04 10:45:00', 'B-24-0022', '2024-05-04 10:45:00'),
  ('520023', 'V0002', 'MT002', '2024-05-04 10:50:00', NULL, 'B-24-0023', '2024-05-04 10:55:00');

INSERT INTO tbLabResultHeader (RequestNum, LRATime, SampleSubmitted, ResultDate, EntryMode, Remarks, AccessionNum, Method, DateFinished, SavedBy, SavedAt) VALUES
  ('520003', '2024-05-02 09:05:00', '2024-05-02 09:00:00', '2024-05-02 11:00:00', 1, 'Re-check advised', 'F-24-0003', '', '2024-05-02 10:30:00', 'MT002', '2024-05-02 11:00:00'),
  ('520012', '2024-05-03 10:15:00', '2024-05-03 09:40:00', '2024-05-03 11:30:00', 1, 'Few yeast cells', 'S-24-0012', '', '2024-05-03 10:15:00', 'MT002', '2024-05-03 11:30:00'),
  ('520022', '2024-05-04 10:45:00', '2024-05-04 10:40:00', '2024-05-04 13:20:00', 1, 'Clot noted', 'B-24-0022', 'Manual count', '2024-05-04 12:30:00', 'MT002', '2024-05-04 13:20:00');

INSERT INTO tbLabResultValues (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
    Result9, Result10, Result11, Result12, Result13, Result16, Result17, Result19, Result21, Result35, Result36, SavedAt) VALUES
  ('520003', 'Yellow', 'Soft', '2-5 /hpf', '0-2 /hpf', 'Few', NULL, 'Few', 'None seen', 'None seen', 'None seen',
   'None seen', 'Rare', 'None seen', 'ASCARIS OVA SEEN', 'Re-check advised', '5/2/2024', '11:00:00 AM', '5/2/2024', '11:00:00 AM',
   '2024-05-02 11:00:00');
INSERT INTO tbLabResultValues (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
    Result9, Result20, SavedAt) VALUES
  ('520012', 'Green', 'Mushy', 'Negative', 'Present', 'None seen', 'Positive', '2-5 /hpf', '5-10 /hpf',
   'No ova or parasites seen', 'Few yeast cells', '2024-05-03 11:30:00'),
  ('520022', '5 mL', 'Turbid', '1,200 /uL', '300 /uL', '80%', '20%', 'Negative', 'Gram-positive cocci', 'Negative',
   'Clot noted', '2024-05-04 13:20:00'),
  ('520023', '3 mL', 'Clear', NULL, '10 /uL', '', '', '', '', '', '', '2024-05-04 13:40:00');

-- A fecalysis examination that uses a reagent: 520004 new, 520005 saved
-- with its consumption already booked.
INSERT INTO Build_File..tbCoLabExam (Code, ExamName, SectionID, FormType, ValueType, SpecimenID, Method, WithReagent) VALUES
  ('5201', 'FECALYSIS WITH CONCENTRATION', 'CLMI', 'H', 'E', 'STL', 'Formalin-ether concentration', 1);
INSERT INTO Build_File..TbCoLabReagents (ReagentCode, Reagent, MachineCode) VALUES
  ('R520', 'FECAL CONCENTRATION KIT', '');
INSERT INTO Build_File..tbCoLabExamReagent (ExamCode, ReagentCode, LocationID, Quantity, Preferred) VALUES
  ('5201', 'R520', 'LAB-CLMI', 1, 1);
INSERT INTO Inventory..tbInvItem (ItemCode, ItemName, Unit, UnitPrice, SupplierName) VALUES
  ('I0520', 'FECAL CONCENTRATOR TUBE', 'PC', 35, 'LABLINE DISTRIBUTORS');
INSERT INTO Inventory..tbInvReagentItem (ReagentCode, ItemCode, Quantity, SortOrder) VALUES
  ('R520', 'I0520', 1, 1), ('R520', 'I0006', 1, 2);
INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, RequestDate, DoctorID, PathologistID, ReaderID, PhysicianID, ResidentID) VALUES
  ('520004', 'CH520004', 'P0005', 'V0005', '5201', '2024-05-02 08:40:00', 'D003', 'D001', 'D002', 'D003', 'D005'),
  ('520005', 'CH520005', 'P0006', 'V0006', '5201', '2024-05-02 08:50:00', 'D003', 'D001', 'D002', 'D003', 'D005');
INSERT INTO tbLabLogbook (RequestNum, IDNum, LoggedBy, SampleSubmitted, LRATime, AccessionNum, LoggedAt) VALUES
  ('520005', 'V0006', 'MT002', '2024-05-02 09:10:00', '2024-05-02 09:15:00', 'F-24-0005', '2024-05-02 09:15:00');
INSERT INTO tbLabResultValues (RequestNum, Result1, Result2, Result16, SavedAt) VALUES
  ('520005', 'Brown', 'Soft', 'NO INTESTINAL PARASITE SEEN', '2024-05-02 11:10:00');
INSERT INTO Inventory..tbStockCard (Arg01, Arg02, Arg03, Arg04, Arg05, Arg06, Arg07, Arg08, Arg09, Arg10, Arg11, Arg12, Arg13, Arg14, Arg15, Arg16, Arg17, Arg18) VALUES
  ('CS', 'MR520', 'L520005', 'I0520', '05/02/2024', 'CS', 'CH520005', 1, 0, 35, 'MT002', 'PRN', '', 'D', 'MT002', 'LAB-CLMI', 'LAB-CLMI', 'OPD');

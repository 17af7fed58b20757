-- Demo data of the semen analysis form: the fixed lists, a new request
-- (560001) and a saved one (560002, its LRA time Null and one count Null).

INSERT INTO Build_File..tbCoSemenValue (FieldIndex, Value, IsDefault, SortOrder) VALUES
  (0, 'GRAYISH WHITE', 1, 1), (0, 'WHITE', 0, 2), (0, 'YELLOWISH', 0, 3), (0, 'BROWNISH', 0, 4),
  (1, '2.0 ml', 0, 1), (1, '2.5 ml', 0, 2), (1, '3.0 ml', 1, 3), (1, '3.5 ml', 0, 4), (1, '4.0 ml', 0, 5),
  (2, '7.0', 0, 1), (2, '7.5', 1, 2), (2, '8.0', 0, 3),
  (3, 'NORMAL', 1, 1), (3, 'VISCOUS', 0, 2), (3, 'WATERY', 0, 3),
  (4, '15 minutes', 0, 1), (4, '30 minutes', 1, 2), (4, '60 minutes', 0, 3);

INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, RequestDate, DoctorID, PathologistID, ReaderID, PhysicianID, ResidentID) VALUES
  ('560001', 'CH560001', 'P0001', 'V0001', '1114', '2024-05-06 08:10:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('560002', 'CH560002', 'P0008', 'V0008', '1114', '2024-05-05 07:30:00', 'D004', 'D001', 'D002', 'D003', 'D005');

INSERT INTO tbLabLogbook (RequestNum, IDNum, LoggedBy, SampleSubmitted, LRATime, AccessionNum, LoggedAt) VALUES
  ('560002', 'V0008', 'MT002', '2024-05-05 08:00:00', NULL, 'S-24-5602', '2024-05-05 08:05:00');

INSERT INTO tbLabResultValues (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9, Result10, Result11, Result12, Result13, Result14, Result15, Result16, Result17, Result18, Result19, Result20, SavedAt) VALUES
  ('560002', 'WHITE', '2.5 ml', '8.0', 'VISCOUS', '60 minutes', '60', '5', '2', '3', '1', NULL, '20', '4', '5', '40', '20', '15', '25', '85', 'Abstinence of 3 days.', '2024-05-05 10:00:00');

INSERT INTO tbLabResultHeader (RequestNum, LRATime, SampleSubmitted, ResultDate, Remarks, AccessionNum, Method, DateFinished, SavedAt) VALUES
  ('560002', NULL, '2024-05-05 08:00:00', '2024-05-05 10:00:00', 'Abstinence of 3 days.', 'S-24-5602', 'Manual count', '2024-05-05 09:45:00', '2024-05-05 10:00:00');

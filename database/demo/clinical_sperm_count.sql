-- Demo data of the sperm count form: a new request (570001) and a saved one
-- (570002, its LRA time Null, one finding Null, and a stored summary).

INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, RequestDate, DoctorID, PathologistID, ReaderID, PhysicianID, ResidentID) VALUES
  ('570001', 'CH570001', 'P0001', 'V0001', '1114', '2024-05-06 08:10:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('570002', 'CH570002', 'P0008', 'V0008', '1114', '2024-05-05 07:30:00', 'D004', 'D001', 'D002', 'D003', 'D005');

INSERT INTO tbLabLogbook (RequestNum, IDNum, LoggedBy, SampleSubmitted, LRATime, AccessionNum, LoggedAt) VALUES
  ('570002', 'V0008', 'MT002', '2024-05-05 08:00:00', NULL, 'S-24-5702', '2024-05-05 08:05:00');

INSERT INTO tbLabResultValues (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9, Result10, Result11, Result12, Result20, SavedAt) VALUES
  ('570002', 'WHITE', 'Musty', 'Viscous', '3.0 ml', '60%', '80 M/ml', '70%', '10%', NULL, '2%', '1%', '5%', 'Abstinence of 3 days.', '2024-05-05 10:00:00');

INSERT INTO tbLabResultHeader (RequestNum, LRATime, SampleSubmitted, ResultDate, Remarks, AccessionNum, Method, DateFinished, SavedAt) VALUES
  ('570002', NULL, '2024-05-05 08:00:00', '2024-05-05 10:00:00', 'Abstinence of 3 days.', 'S-24-5702', 'Manual count', '2024-05-05 09:45:00', '2024-05-05 10:00:00');

INSERT INTO tbLabResultSummary (RequestNum, SummaryText, SavedAt) VALUES
  ('570002', 'Color=WHITE; Remarks: Abstinence of 3 days.; ', '2024-05-05 10:00:00');

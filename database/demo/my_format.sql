-- Layout-text form (FormType "Z"): layouts and requests.
-- 100049 (exam 1149): labelled rows on two tabs, with a normal-value column.
-- 490001 (exam 4901): the long-text screen, three rows left and three right.
-- 490002 (exam 4902): a malformed layout (titles for six tabs): a message, an empty screen.
-- 490003 (exam 4903): no layout row: every tab hidden.

INSERT INTO Build_File..tbCoLabExam (Code, ExamName, SectionID, FormType, ValueType, SpecimenID, Method, WithReagent) VALUES
  ('4901', 'BONE MARROW ASPIRATION', 'HEMA', 'Z', '', 'BLD', 'MICROSCOPY', 0),
  ('4902', 'CUSTOM LAYOUT, MALFORMED', 'SPEC', 'Z', '', 'SER', '', 0),
  ('4903', 'CUSTOM LAYOUT, NOT BUILT', 'SPEC', 'Z', '', 'SER', '', 0);

INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, RequestDate, DoctorID, PathologistID, ReaderID, PhysicianID, ResidentID) VALUES
  ('490001', 'CH490001', 'P0005', 'V0005', '4901', '2024-04-02 09:30:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('490002', 'CH490002', 'P0001', 'V0001', '4902', '2024-04-02 10:15:00', 'D004', 'D001', 'D002', 'D003', 'D005'),
  ('490003', 'CH490003', 'P0002', 'V0002', '4903', '2024-04-02 11:00:00', 'D004', 'D001', 'D002', 'D003', 'D005');

INSERT INTO tbLab_BuildMyFormat (ResultCode, ResultFormat) VALUES
  ('1149', '<FRAME-TEXT>|<TAB>|<TAB>|<TITLE>/Examination/Result/Normal Values|<TABTITLE>/Results/Interpretation|
^|Total protein|<NL>|<NC>|Albumin|<NL>|<NC>|Globulin|<NL>|<NC>|A/G ratio|<NL>|<NC>|
^|Interpretation|<NL>|Comment|<NL>|'),
  ('4901', '<FRAME-TEXTLONG>|
^|Clinical data|<NL>|Gross description|<NL>|Microscopic findings|<NL>|Cellularity|Impression|'),
  ('4902', '<FRAME-TEXT>|<TAB>|<TABTITLE>/One/Two/Three/Four/Five/Six|
^|Result|<NL>|');

-- Layout texts of the layout-text result form: one per result code (the
-- examination code); the form reads the first row of its code.
CREATE TABLE tbLab_BuildMyFormat (
  ResultCode   TEXT NOT NULL COLLATE NOCASE,  -- Build_File..tbCoLabExam.Code
  ResultFormat TEXT                           -- the layout text; Null reads as empty
);
CREATE INDEX ixLab_BuildMyFormat_ResultCode ON tbLab_BuildMyFormat (ResultCode);

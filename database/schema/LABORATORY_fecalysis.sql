-- LABORATORY: every save of the fecalysis, stool and body-fluid forms with
-- the mode digit it was sent (0 when that save logged the request).
CREATE TABLE tbLabMicroscopySaveLog (
  SaveID     INTEGER PRIMARY KEY AUTOINCREMENT,
  RequestNum TEXT NOT NULL COLLATE NOCASE,
  Procedure_ TEXT NOT NULL,
  SaveMode   INTEGER,
  SavedAt    DATETIME
);
CREATE INDEX ixLabMicroscopySaveLog_Request ON tbLabMicroscopySaveLog (RequestNum);

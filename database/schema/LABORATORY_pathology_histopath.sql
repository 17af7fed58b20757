-- The surgical pathology / cytology report of a request (one row per request).
CREATE TABLE tbLabHistopathResult (
  RequestNum        TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  HistopathNum      TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  Specimen          TEXT,
  ClinicalDiagnosis TEXT,
  GrossDescription  TEXT,
  Diagnosis         TEXT,
  Comments          TEXT,
  ResultDate        DATETIME,
  ReaderID          TEXT COLLATE NOCASE,
  PhysicianID       TEXT COLLATE NOCASE,
  Physician         TEXT,
  strRequestDate    TEXT,
  SampleSubmitted   DATETIME,
  LRATime           DATETIME,
  ResidentID        TEXT COLLATE NOCASE,
  SavedAt           DATETIME
);
CREATE INDEX ixLabHistopathResult_HistopathNum ON tbLabHistopathResult (HistopathNum);

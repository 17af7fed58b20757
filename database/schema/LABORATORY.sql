-- LABORATORY: the connection's own catalog.

-- One row per requested examination of a patient.
CREATE TABLE tbLabRequest (
  RequestNum    TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  RefNum        TEXT NOT NULL COLLATE NOCASE,     -- charge reference of the request
  HospNum       TEXT NOT NULL COLLATE NOCASE,     -- Patient_Data..tbPatient
  IDNum         TEXT COLLATE NOCASE,              -- Patient_Data..tbPatientVisit
  ExamCode      TEXT NOT NULL COLLATE NOCASE,     -- Build_File..tbCoLabExam
  SpecimenID    TEXT COLLATE NOCASE,              -- Build_File..tbCoLabSpecimen; the exam's own when Null
  RequestDate   DATETIME,
  DoctorID      TEXT COLLATE NOCASE,              -- requesting doctor (Build_File..tbCoDoctor)
  Rush          TEXT NOT NULL DEFAULT 'N',
  Transplant    TEXT NOT NULL DEFAULT 'N',
  Dialysis      TEXT NOT NULL DEFAULT 'N',
  ORNum         TEXT NOT NULL DEFAULT '',         -- official receipt
  PathologistID TEXT COLLATE NOCASE,
  ReaderID      TEXT COLLATE NOCASE,
  PhysicianID   TEXT COLLATE NOCASE,
  ResidentID    TEXT COLLATE NOCASE,
  SupExamID     TEXT COLLATE NOCASE,              -- the panel this examination belongs to
  Method        TEXT,                             -- the exam's own when Null
  Status        TEXT NOT NULL DEFAULT 'R'         -- R requested, L logged, V verified
);
CREATE INDEX ixLabRequest_RefNum ON tbLabRequest (RefNum);
CREATE INDEX ixLabRequest_HospNum ON tbLabRequest (HospNum, RequestNum);

-- The laboratory logbook: one row per request that has been received.
CREATE TABLE tbLabLogbook (
  RequestNum      TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  IDNum           TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  LoggedBy        TEXT NOT NULL DEFAULT '',
  SampleSubmitted DATETIME,
  LRATime         DATETIME,
  AccessionNum    TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  ExtraValue      TEXT,                         -- optional seventh value of some forms
  LoggedAt        DATETIME,
  Verified        INTEGER NOT NULL DEFAULT 0,
  VerifiedBy      TEXT,
  VerifiedAt      DATETIME,
  MedTechID       TEXT COLLATE NOCASE,          -- signed off by
  PathologistID   TEXT COLLATE NOCASE
);
CREATE INDEX ixLabLogbook_AccessionNum ON tbLabLogbook (AccessionNum);

-- The saved result header of a request (Lab_FormMaker_GetResult).
CREATE TABLE tbLabResultHeader (
  RequestNum      TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  LRATime         DATETIME,
  SampleSubmitted DATETIME,
  ResultDate      DATETIME,
  EntryMode       INTEGER NOT NULL DEFAULT 0,
  Remarks         TEXT NOT NULL DEFAULT '',
  AccessionNum    TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  Method          TEXT NOT NULL DEFAULT '',
  DateFinished    DATETIME,
  InstrumentID    TEXT,
  SavedBy         TEXT,
  SavedAt         DATETIME
);

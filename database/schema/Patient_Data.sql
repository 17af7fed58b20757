-- Patient_Data: the hospital and its patients.

CREATE TABLE tbHospitalInfo (
  Title     TEXT,            -- line above the company name on reports
  Company   TEXT,
  address1  TEXT,
  address2  TEXT,
  Telephone TEXT
);

CREATE TABLE tbPatient (
  HospNum     TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  LastName    TEXT NOT NULL COLLATE NOCASE,
  FirstName   TEXT NOT NULL COLLATE NOCASE,
  MiddleName  TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  Sex         TEXT NOT NULL,                -- M or F
  BirthDate   DATE,
  CivilStatus TEXT NOT NULL DEFAULT '',
  BloodType   TEXT NOT NULL DEFAULT '',
  Address     TEXT NOT NULL DEFAULT ''
);
CREATE INDEX ixPatient_Name ON tbPatient (LastName, FirstName);

-- One admission or out-patient visit.
CREATE TABLE tbPatientVisit (
  IDNum       TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  HospNum     TEXT NOT NULL COLLATE NOCASE,
  PatientType TEXT NOT NULL DEFAULT 'O',    -- I in-patient, O out-patient, E emergency
  RoomID      TEXT NOT NULL DEFAULT '',
  Class       TEXT NOT NULL DEFAULT '',     -- room class
  Ward        TEXT NOT NULL DEFAULT '',
  VisitDate   DATETIME
);
CREATE INDEX ixPatientVisit_HospNum ON tbPatientVisit (HospNum);

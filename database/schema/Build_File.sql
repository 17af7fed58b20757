-- Build_File: what the laboratory offers and who works in it.

CREATE TABLE tbCoLabSection (
  SectionID  TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  LabSection TEXT NOT NULL
);

CREATE TABLE tbCoLabSpecimen (
  SpecimenID TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  Specimen   TEXT NOT NULL
);

-- FormType and ValueType choose the result form; they compare case-sensitively.
CREATE TABLE tbCoLabExam (
  Code        TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  ExamName    TEXT NOT NULL COLLATE NOCASE,
  SectionID   TEXT NOT NULL COLLATE NOCASE,
  FormType    TEXT NOT NULL DEFAULT '' COLLATE BINARY,
  ValueType   TEXT NOT NULL DEFAULT '' COLLATE BINARY,
  SpecimenID  TEXT COLLATE NOCASE,          -- the usual specimen
  Method      TEXT NOT NULL DEFAULT '',
  WithReagent INTEGER NOT NULL DEFAULT 0,
  Active      INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX ixCoLabExam_Section ON tbCoLabExam (SectionID);

CREATE TABLE tbCoDoctor (
  DoctorID      TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  LastName      TEXT COLLATE NOCASE,
  FirstName     TEXT COLLATE NOCASE,
  MiddleName    TEXT COLLATE NOCASE,
  Specialty     TEXT NOT NULL DEFAULT '',
  IsPathologist INTEGER NOT NULL DEFAULT 0,
  IsSectionHead INTEGER NOT NULL DEFAULT 0   -- the laboratory's default pathologist
);
CREATE INDEX ixCoDoctor_Name ON tbCoDoctor (LastName, FirstName);

-- Medical technologists.
CREATE TABLE tbCoMedTech (
  EmployeeID TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  LastName   TEXT NOT NULL COLLATE NOCASE,
  FirstName  TEXT NOT NULL COLLATE NOCASE,
  MiddleName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  License    TEXT NOT NULL DEFAULT ''
);
CREATE INDEX ixCoMedTech_Name ON tbCoMedTech (LastName, FirstName);

-- Machines and reagent kits an examination may be run with.
CREATE TABLE TbCoLabReagents (
  ReagentCode TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  Reagent     TEXT NOT NULL COLLATE NOCASE,
  MachineCode TEXT NOT NULL DEFAULT ''
);
CREATE INDEX ixCoLabReagents_Reagent ON TbCoLabReagents (Reagent);

CREATE TABLE tbCoLabExamReagent (
  ExamCode    TEXT NOT NULL COLLATE NOCASE,
  ReagentCode TEXT NOT NULL COLLATE NOCASE,
  LocationID  TEXT NOT NULL DEFAULT '',       -- inventory location it is drawn from
  Quantity    REAL NOT NULL DEFAULT 1,
  Preferred   INTEGER NOT NULL DEFAULT 0,     -- lab_getReagentInfo answers this one first
  PRIMARY KEY (ExamCode, ReagentCode)
);

-- A doctor's name as the request row shows it: "ROBERTO L. SANTIAGO, M.D.".
CREATE VIEW vwCoDoctorName AS
  SELECT DoctorID,
         trim(ifnull(FirstName, '')
              || CASE WHEN trim(ifnull(MiddleName, '')) <> ''
                      THEN ' ' || substr(trim(MiddleName), 1, 1) || '.' ELSE '' END
              || CASE WHEN ifnull(LastName, '') <> '' THEN ' ' || LastName ELSE '' END)
           || ', M.D.' AS DoctorName
  FROM tbCoDoctor;

-- Culture and sensitivity (frmCS): one result row per request and one row
-- per interpretation code (antibiotic and organism).

CREATE TABLE tbLabResultCS (
  RequestNum      TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  ResultDate      DATETIME,                     -- date / time reported
  Specimen        TEXT NOT NULL DEFAULT '',
  Organism        TEXT NOT NULL DEFAULT '',     -- organism isolated
  InoculationDate DATETIME,
  Blank           TEXT NOT NULL DEFAULT '',     -- a value the form always sends empty
  Remarks         TEXT NOT NULL DEFAULT '',
  Additional      TEXT NOT NULL DEFAULT '',     -- the remarks tab
  AccessionNum    TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  SampleSubmitted DATETIME,
  LRATime         DATETIME,
  Microscopy      TEXT NOT NULL DEFAULT '',
  Org1            TEXT NOT NULL DEFAULT '',
  Org2            TEXT NOT NULL DEFAULT '',
  Org3            TEXT NOT NULL DEFAULT '',
  Org4            TEXT NOT NULL DEFAULT '',
  Method          TEXT NOT NULL DEFAULT '',
  DateFinished    DATETIME,
  FinalResult     TEXT,                         -- 'Y' once released as final; the form only reads it
  SaveMode        TEXT NOT NULL DEFAULT '',     -- '0' first save with the logbook row, '1' later
  SavedAt         DATETIME
);

CREATE TABLE tbLabResultCSCodes (
  RequestNum     TEXT NOT NULL COLLATE NOCASE,
  AntibioticCode TEXT NOT NULL COLLATE NOCASE,  -- Build_File..tbCoAntibiotic
  Organism       TEXT NOT NULL,                 -- '1' to '4'
  Interpretation TEXT NOT NULL DEFAULT '',      -- S, I, R, optionally with '*'
  Zone           TEXT NOT NULL DEFAULT '',      -- zone of inhibition as typed
  PRIMARY KEY (RequestNum, AntibioticCode, Organism)
);

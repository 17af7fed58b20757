-- LABORATORY: the bacteriology report (FormType "J", ValueType "1") and its
-- build tables.

-- The culture descriptions of the culture list ("Others"); the laboratory
-- adds to it from the form.
CREATE TABLE tbLab_BuildCulture (
  CultureID   INTEGER PRIMARY KEY AUTOINCREMENT,
  Description TEXT NOT NULL COLLATE NOCASE
);
CREATE INDEX ixLab_BuildCulture_Description ON tbLab_BuildCulture (Description);

-- The antibiotics of the antibiotic list: the code first, then the name.
CREATE TABLE tbLab_BuildMicroTesting (
  Code        TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  Description TEXT NOT NULL COLLATE NOCASE
);
CREATE INDEX ixLab_BuildMicroTesting_Description ON tbLab_BuildMicroTesting (Description);

-- The standard antibiotic panels: panel 1 to 6 (two per organism group),
-- antibiotic-group letter A, B, C or U. RowKey is the key a saved row
-- carries; added antibiotics carry "00" and their code instead.
CREATE TABLE tbLab_BuildMicroPanel (
  RowKey    TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  Panel     TEXT NOT NULL,
  Letter    TEXT NOT NULL COLLATE NOCASE,
  Code      TEXT NOT NULL COLLATE NOCASE,   -- tbLab_BuildMicroTesting
  SortOrder INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixLab_BuildMicroPanel_Panel ON tbLab_BuildMicroPanel (Panel, Letter, SortOrder);

-- The saved report: one row per antibiotic row of the eight panel grids,
-- in the order saved (RowNum), each carrying the whole report. FormType is
-- the organism group ("0" Enterics, "1" Staphylococcus/Enterococcus, "2"
-- Streptococcus). StdGrid is the grid (1 to 8: A1, A2, B1, B2, C1, C2, U1,
-- U2) of a standard row, Null for an added antibiotic, whose grid comes
-- from its place among the saved rows and the added rows below.
CREATE TABLE tbLABResultMicrobiology (
  RowNum        INTEGER PRIMARY KEY AUTOINCREMENT,
  RequestNum    TEXT NOT NULL COLLATE NOCASE,
  RowKey        TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  Code          TEXT NOT NULL DEFAULT '',
  Antibiotic    TEXT NOT NULL DEFAULT '',
  StdGrid       INTEGER,
  Culture       TEXT NOT NULL DEFAULT '',
  Isolate       TEXT NOT NULL DEFAULT '',
  ResultS       TEXT NOT NULL DEFAULT '',
  ResultI       TEXT NOT NULL DEFAULT '',
  ResultR       TEXT NOT NULL DEFAULT '',
  FormType      TEXT NOT NULL DEFAULT '',
  PreSpecimen   TEXT NOT NULL DEFAULT '',
  PreTest       TEXT NOT NULL DEFAULT '',
  PreSite       TEXT NOT NULL DEFAULT '',
  PreOther1     TEXT NOT NULL DEFAULT '',
  PreOther2     TEXT NOT NULL DEFAULT '',
  PreReport     TEXT NOT NULL DEFAULT '',
  FinalSpecimen TEXT NOT NULL DEFAULT '',
  FinalTest     TEXT NOT NULL DEFAULT '',
  FinalSite     TEXT NOT NULL DEFAULT '',
  FinalOther1   TEXT NOT NULL DEFAULT '',
  FinalOther2   TEXT NOT NULL DEFAULT '',
  FinalReport   TEXT NOT NULL DEFAULT '',
  Others        TEXT NOT NULL DEFAULT '',
  SavedAt       DATETIME
);
CREATE INDEX ixLABResultMicrobiology_Request ON tbLABResultMicrobiology (RequestNum, RowNum);

-- The antibiotics added to a panel: target 1 to 8 (the grid) and its letter.
CREATE TABLE tbLABResultMicrobiologyAdd (
  AddNum     INTEGER PRIMARY KEY AUTOINCREMENT,
  RequestNum TEXT NOT NULL COLLATE NOCASE,
  RowKey     TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  Code       TEXT NOT NULL DEFAULT '',
  Antibiotic TEXT NOT NULL DEFAULT '',
  Target     INTEGER,
  Letter     TEXT NOT NULL DEFAULT '',
  SavedAt    DATETIME
);
CREATE INDEX ixLABResultMicrobiologyAdd_Request ON tbLABResultMicrobiologyAdd (RequestNum, RowKey);

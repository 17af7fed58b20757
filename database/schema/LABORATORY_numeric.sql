-- LABORATORY: the saved results of the result-form frame and the cut-off form.

-- One saved row of the cut-off form (cut-off, index, threshold and ratio
-- layouts): Lab_SaveWithCutOff writes it, Lab_GetResultWithCutOff reads it.
-- The three result cells keep the names the form's procedures give them:
-- PatientValue (grid column 2), CutOffValue (column 3, the interpretation)
-- and Result (column 4, the cut-off, index or threshold value).
CREATE TABLE tbLabCutOffResult (
  RequestNum   TEXT NOT NULL COLLATE NOCASE,
  ItemID       TEXT NOT NULL COLLATE NOCASE,  -- the examination (or profile item) code
  RowIndex     INTEGER NOT NULL,              -- the grid row it was saved from
  FormType     TEXT NOT NULL DEFAULT '' COLLATE BINARY,
  ExamName     TEXT NOT NULL DEFAULT '',
  PatientValue TEXT NOT NULL DEFAULT '',
  CutOffValue  TEXT NOT NULL DEFAULT '',
  Result       TEXT NOT NULL DEFAULT '',
  Remarks      TEXT NOT NULL DEFAULT '',
  Method       TEXT NOT NULL DEFAULT '',
  SavedAt      DATETIME,
  PRIMARY KEY (RequestNum, ItemID)
);

-- One result row of a request as SorvaneDLL_SaveIndividualResultEntries
-- stores it (the short form, the multi-examination form and the
-- specific-format form). Value02..Value05, Value18 and Value21..Value23 keep
-- the positions whose meaning depends on the caller (the short form: the
-- unit in Value04 and the row's remark in Value21).
CREATE TABLE tbLabResult (
  ResultID     INTEGER PRIMARY KEY AUTOINCREMENT,
  RequestNum   TEXT NOT NULL COLLATE NOCASE,
  ExamCode     TEXT NOT NULL DEFAULT '' COLLATE NOCASE,  -- position 20
  RowNum       TEXT NOT NULL DEFAULT '',      -- position 19, the caller's row index as text
  GridNum      TEXT NOT NULL DEFAULT '',      -- position 24
  Result       TEXT NOT NULL DEFAULT '',      -- position 6
  Remarks      TEXT NOT NULL DEFAULT '',      -- position 14, the form's remarks
  Method       TEXT NOT NULL DEFAULT '',
  DateFinished DATETIME,
  Value02 TEXT, Value03 TEXT, Value04 TEXT, Value05 TEXT, Value18 TEXT,
  Value21 TEXT, Value22 TEXT, Value23 TEXT,
  SavedAt      DATETIME
);
CREATE INDEX ixLabResult_Request ON tbLabResult (RequestNum, ExamCode);

-- The generic saved result of a request, one row: Result1 to Result36 in
-- the meaning the saving form gives them (Result20 holds the remarks of the
-- forms that keep remarks). lab_getresulthcodes reads it.
CREATE TABLE tbLabResultValues (
  RequestNum TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  Result1 TEXT, Result2 TEXT, Result3 TEXT, Result4 TEXT, Result5 TEXT, Result6 TEXT,
  Result7 TEXT, Result8 TEXT, Result9 TEXT, Result10 TEXT, Result11 TEXT, Result12 TEXT,
  Result13 TEXT, Result14 TEXT, Result15 TEXT, Result16 TEXT, Result17 TEXT, Result18 TEXT,
  Result19 TEXT, Result20 TEXT, Result21 TEXT, Result22 TEXT, Result23 TEXT, Result24 TEXT,
  Result25 TEXT, Result26 TEXT, Result27 TEXT, Result28 TEXT, Result29 TEXT, Result30 TEXT,
  Result31 TEXT, Result32 TEXT, Result33 TEXT, Result34 TEXT, Result35 TEXT, Result36 TEXT,
  SavedAt DATETIME
);

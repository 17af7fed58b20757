-- LABORATORY: normal values of the instruments and the saved numeric
-- results with their normal values.

-- The normal values an instrument reports for a result item; items the
-- instrument has none for keep their default normal values.
CREATE TABLE tbLabInstrumentNValue (
  InstrumentID TEXT NOT NULL COLLATE NOCASE,  -- tbLabInstrumentName
  ItemCode     TEXT NOT NULL COLLATE NOCASE,  -- Build_File..tbCoLabExam
  sNValue      TEXT NOT NULL DEFAULT '',
  sMin         TEXT NOT NULL DEFAULT '',
  sMax         TEXT NOT NULL DEFAULT '',
  sUnit        TEXT NOT NULL DEFAULT '',
  CNValue      TEXT NOT NULL DEFAULT '',
  CMin         TEXT NOT NULL DEFAULT '',
  CMax         TEXT NOT NULL DEFAULT '',
  CUnit        TEXT NOT NULL DEFAULT '',
  Factor       TEXT NOT NULL DEFAULT '',
  FormType     TEXT NOT NULL DEFAULT '' COLLATE BINARY,
  PRIMARY KEY (InstrumentID, ItemCode)
);

-- One saved result row of a request: the result, range, unit and limits on
-- the SI and the conventional side, with the flags the save computed
-- (L below, H above the limits; a value on a limit is within range).
CREATE TABLE tbLabResultNormalValues (
  RequestNum TEXT NOT NULL COLLATE NOCASE,
  RowNum     INTEGER NOT NULL,                -- 1 for the first row of the form
  ExamCode   TEXT NOT NULL COLLATE NOCASE,
  sResult    TEXT NOT NULL DEFAULT '',
  sNValues   TEXT NOT NULL DEFAULT '',
  sUnit      TEXT NOT NULL DEFAULT '',
  sMin       TEXT NOT NULL DEFAULT '',
  sMax       TEXT NOT NULL DEFAULT '',
  sFlag      TEXT NOT NULL DEFAULT '',
  CResult    TEXT NOT NULL DEFAULT '',
  cNValues   TEXT NOT NULL DEFAULT '',
  CUnit      TEXT NOT NULL DEFAULT '',
  CMin       TEXT NOT NULL DEFAULT '',
  CMax       TEXT NOT NULL DEFAULT '',
  CFlag      TEXT NOT NULL DEFAULT '',
  Factor     TEXT NOT NULL DEFAULT '',
  FormType   TEXT NOT NULL DEFAULT '' COLLATE BINARY,
  Verified   TEXT NOT NULL DEFAULT 'N',       -- Y or N
  SavedBy    TEXT NOT NULL DEFAULT '',
  SavedAt    DATETIME,
  PRIMARY KEY (RequestNum, RowNum)
);

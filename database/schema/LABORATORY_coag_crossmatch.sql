-- LABORATORY: the crossmatching, arterial blood gas and ANA panel forms.
-- Crossmatching and blood gas results live in the generic row
-- tbLabResultValues; the ANA panel keeps its own named columns.

-- Who edited a saved result last (a re-save of a logged request).
CREATE TABLE tbLabResultLastEdit (
  RequestNum TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  EditedBy   TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  EditedAt   DATETIME,
  EditCount  INTEGER NOT NULL DEFAULT 1
);

-- The blood gas form's normal values by line (15 to 21 of its result boxes).
CREATE TABLE tbLabABGNormalValue (
  Mode        TEXT NOT NULL COLLATE NOCASE,
  LineNum     TEXT NOT NULL COLLATE NOCASE,
  Code        TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  ResultValue TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (Mode, LineNum, Code)
);

-- One ANA panel result per request.
CREATE TABLE tbLabANAPanel (
  RequestNum  TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  NSubstrate  TEXT, NResult TEXT, NPattern TEXT, NTiter TEXT,
  DSubstrate  TEXT, DResult TEXT, DTiter TEXT,
  Sci70Result TEXT, JO1Result TEXT, SSAResult TEXT, SSBResult TEXT, SmResult TEXT, RNPResult TEXT,
  Others      TEXT, LEPrep TEXT,
  SavedAt     DATETIME
);

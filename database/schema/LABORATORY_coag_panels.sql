-- The saved result of the special panels form: one row per request. FormType
-- holds the panel number (0 to 11) the values belong to; a column the panel
-- does not use is empty.
CREATE TABLE tbLabResultNormalRange (
  RequestNum TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  Patient    TEXT,
  Control    TEXT,
  Activity   TEXT,
  INR        TEXT,
  Report     TEXT,
  Direct     TEXT,
  Indirect   TEXT,
  Bleeding   TEXT,
  Clotting   TEXT,
  FormType   TEXT,
  TUptake    TEXT,
  T3         TEXT,
  T4         TEXT,
  FTI        TEXT,
  PBI        TEXT,
  TSH        TEXT,
  FT4        TEXT,
  LH         TEXT,
  FSH        TEXT,
  Prolactin  TEXT,
  TotalPSA   TEXT,
  FreePSA    TEXT,
  SavedAt    DATETIME
);

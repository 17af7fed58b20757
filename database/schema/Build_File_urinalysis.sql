-- Build_File: the fixed lists of the urinalysis findings
-- (Lab_Load_UrinalysisValues). A field is the finding's list index; one row
-- of a field may be its default.
CREATE TABLE tbCoUrinalysisValue (
  FieldIndex INTEGER NOT NULL,
  SortOrder  INTEGER NOT NULL DEFAULT 0,
  Value      TEXT NOT NULL COLLATE NOCASE,
  IsDefault  INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (FieldIndex, Value)
);

-- Build_File: the fixed lists of the fecalysis, stool and stone findings
-- (Lab_Load_FecalysisValues). A field is the finding's list index; one row
-- of a field may be its default.
CREATE TABLE tbCoFecalysisValue (
  FieldIndex INTEGER NOT NULL,
  SortOrder  INTEGER NOT NULL DEFAULT 0,
  Value      TEXT NOT NULL COLLATE NOCASE,
  IsDefault  INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (FieldIndex, Value)
);

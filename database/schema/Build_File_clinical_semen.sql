-- The fixed lists of the semen analysis form's physical findings: 0 color,
-- 1 volume, 2 pH, 3 viscosity, 4 liquefaction time. IsDefault marks the
-- value a new result starts with.
CREATE TABLE tbCoSemenValue (
  FieldIndex INTEGER NOT NULL,
  Value      TEXT NOT NULL COLLATE NOCASE,
  IsDefault  INTEGER NOT NULL DEFAULT 0,
  SortOrder  INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixCoSemenValue_Field ON tbCoSemenValue (FieldIndex, SortOrder);

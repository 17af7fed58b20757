-- The antibiotics of the culture and sensitivity grid.
CREATE TABLE tbCoAntibiotic (
  Code        TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  Description TEXT NOT NULL COLLATE NOCASE,
  Status      TEXT NOT NULL DEFAULT 'A'         -- 'A' active; others are not offered
);
CREATE INDEX ixCoAntibiotic_Status ON tbCoAntibiotic (Status, Description);

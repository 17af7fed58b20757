-- LABORATORY: the tuberculosis and Gram stain results, one row per request.
-- The acid-fast bacilli smear keeps its results in the generic row
-- tbLabResultValues (Result1 specimen, Result2..Result4 the takes,
-- Result5..Result7 their collection dates, Result20 the remarks).

-- Tuberculosis: the preliminary report and the final findings. The ticked
-- boxes of a group are kept as their indexes ("01"); a drug as "0"
-- resistant or "1" sensitive.
CREATE TABLE tbLabResultTB (
  RequestNum     TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  Specimen       TEXT NOT NULL DEFAULT '',
  AFBSmear       TEXT NOT NULL DEFAULT '',
  Conventional   TEXT NOT NULL DEFAULT '',
  MGIT           TEXT NOT NULL DEFAULT '',
  Days           TEXT NOT NULL DEFAULT '',
  Hours          TEXT NOT NULL DEFAULT '',
  Identification TEXT NOT NULL DEFAULT '',
  Streptomycin   TEXT NOT NULL DEFAULT '0',
  Isoniazid      TEXT NOT NULL DEFAULT '0',
  Rifampicin     TEXT NOT NULL DEFAULT '0',
  Etambutol      TEXT NOT NULL DEFAULT '0',
  Pyrazinamide   TEXT NOT NULL DEFAULT '0',
  Others         TEXT NOT NULL DEFAULT '',
  PreReport      TEXT NOT NULL DEFAULT '',
  SavedAt        DATETIME
);

-- Gram stain: the twelve findings under the names the result row uses.
CREATE TABLE tbLabResultGramStain (
  RequestNum  TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  Specimen    TEXT NOT NULL DEFAULT '',
  Result      TEXT NOT NULL DEFAULT '',
  Pus1        TEXT NOT NULL DEFAULT '',
  Pus2        TEXT NOT NULL DEFAULT '',
  Epithelial1 TEXT NOT NULL DEFAULT '',
  Epithelial2 TEXT NOT NULL DEFAULT '',
  Organism    TEXT NOT NULL DEFAULT '',
  Seen        TEXT NOT NULL DEFAULT '',
  AFB         TEXT NOT NULL DEFAULT '',
  Smear       TEXT NOT NULL DEFAULT '',
  KOH         TEXT NOT NULL DEFAULT '',
  Remarks     TEXT NOT NULL DEFAULT '',
  SavedAt     DATETIME
);

-- LABORATORY tables of the sign-off dialog and the instrument picker.

-- Who signed a request off: the medical technologist and the pathologist
-- (one row per request, replaced when it is signed off again). The logbook
-- row, where the request has one, carries the same pair.
CREATE TABLE tbLabSignOff (
  RequestNum    TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  MedTechID     TEXT NOT NULL COLLATE NOCASE,   -- Build_File..tbCoMedTech
  PathologistID TEXT NOT NULL COLLATE NOCASE,   -- Build_File..tbCoDoctor
  SignedAt      DATETIME NOT NULL
);

-- The laboratory's instruments. The instrument picker relies on the column
-- order: first the id, second the name, seventh the reagent the instrument runs.
CREATE TABLE tbLabInstrumentName (
  InstrumentID   TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  InstrumentName TEXT NOT NULL,
  SectionID      TEXT NOT NULL DEFAULT '' COLLATE NOCASE,  -- Build_File..tbCoLabSection
  Manufacturer   TEXT NOT NULL DEFAULT '',
  Model          TEXT NOT NULL DEFAULT '',
  SerialNumber   TEXT NOT NULL DEFAULT '',
  ReagentCode    TEXT NOT NULL DEFAULT '' COLLATE NOCASE, -- Build_File..TbCoLabReagents
  Active         INTEGER NOT NULL DEFAULT 1
);

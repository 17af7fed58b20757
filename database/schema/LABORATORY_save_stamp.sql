-- The save stamp of a request's result: every save counts itself here, inside
-- its transaction, against the count the form saw when it filled, so that no
-- save overwrites another one made meanwhile (forms/frame/seen_saves.h).
CREATE TABLE tbLabSaveStamp (
  RequestNum  TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  SaveCount   INTEGER NOT NULL,
  SavedBy     TEXT,                         -- employee code of the last save
  SavedByName TEXT,                         -- the name the host gave that user
  SavedAt     DATETIME                      -- the saving workstation's clock
);

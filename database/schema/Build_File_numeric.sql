-- Build_File: what the cut-off form knows of its examinations.

-- The result items of an examination, in order: the members of a profile,
-- or the examination itself. An examination without items is its own one item.
CREATE TABLE tbCoLabCutOffItem (
  ExamCode  TEXT NOT NULL COLLATE NOCASE,   -- tbCoLabExam
  ItemCode  TEXT NOT NULL COLLATE NOCASE,
  ItemName  TEXT NOT NULL,
  Unit      TEXT NOT NULL DEFAULT '',
  ProfNum   TEXT NOT NULL DEFAULT '',       -- the laboratory's proficiency certificate for the item
  SortOrder INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (ExamCode, ItemCode)
);

-- Threshold values of an item: a patient's value from LowValue (included)
-- up to HighValue (excluded) reads as TValue. A Null end is open.
CREATE TABLE tbCoLabThreshold (
  ItemCode  TEXT NOT NULL COLLATE NOCASE,
  EntryMode INTEGER,                        -- Null: every entry mode
  LowValue  REAL,
  HighValue REAL,
  TValue    TEXT NOT NULL
);
CREATE INDEX ixCoLabThreshold_Item ON tbCoLabThreshold (ItemCode);

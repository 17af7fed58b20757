-- Build_File: the normal values of numeric result items, by sex, by age
-- bracket and by reagent, in SI and conventional units. Everywhere:
-- SI value = conventional value x Factor.

-- The result items of an examination that reports several numbers (a
-- panel). An examination without rows here is its own single item.
CREATE TABLE tbCoLabExamItem (
  ExamCode  TEXT NOT NULL COLLATE NOCASE,     -- tbCoLabExam: the requested examination
  ItemCode  TEXT NOT NULL COLLATE NOCASE,     -- tbCoLabExam: one result item of it
  SortOrder INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (ExamCode, ItemCode)
);

-- The default normal values of a result item; Sex '' holds for both sexes,
-- 'M' or 'F' for one (preferred over '' for a patient of that sex).
CREATE TABLE tbCoLabNormalValue (
  ItemCode TEXT NOT NULL COLLATE NOCASE,
  Sex      TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  sNValue  TEXT NOT NULL DEFAULT '',          -- SI normal range as printed
  sMin     TEXT NOT NULL DEFAULT '',
  sMax     TEXT NOT NULL DEFAULT '',
  sUnit    TEXT NOT NULL DEFAULT '',
  CNValue  TEXT NOT NULL DEFAULT '',          -- conventional normal range as printed
  CMin     TEXT NOT NULL DEFAULT '',
  CMax     TEXT NOT NULL DEFAULT '',
  CUnit    TEXT NOT NULL DEFAULT '',
  Factor   TEXT NOT NULL DEFAULT '',
  FormType TEXT NOT NULL DEFAULT '' COLLATE BINARY,
  PRIMARY KEY (ItemCode, Sex)
);

-- Age brackets, numbered from 1 in the order the result form lists them.
CREATE TABLE tbCoLabAgeBracket (
  BracketNo INTEGER NOT NULL PRIMARY KEY,
  Age       TEXT NOT NULL,                    -- the caption the form lists
  FromYears REAL NOT NULL,                    -- the bracket holds ages >= FromYears
  ToYears   REAL NOT NULL                     -- and < ToYears
);

-- Normal values of a result item for one age bracket.
CREATE TABLE tbCoLabAgeNormalValue (
  ItemCode         TEXT NOT NULL COLLATE NOCASE,
  BracketNo        INTEGER NOT NULL,          -- tbCoLabAgeBracket
  RangeValue       TEXT NOT NULL DEFAULT '',
  MinValue         TEXT NOT NULL DEFAULT '',
  MaxValue         TEXT NOT NULL DEFAULT '',
  Unit             TEXT NOT NULL DEFAULT '',
  CRangeValue      TEXT NOT NULL DEFAULT '',
  CMinValue        TEXT NOT NULL DEFAULT '',
  CMaxValue        TEXT NOT NULL DEFAULT '',
  ConversionUnit   TEXT NOT NULL DEFAULT '',
  ConversionFactor TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (ItemCode, BracketNo)
);

-- The SI limits that a reagent kit gives a result item, for men and women.
CREATE TABLE tbCoLabReagentNValue (
  ItemCode       TEXT NOT NULL COLLATE NOCASE,
  ReagentCode    TEXT NOT NULL COLLATE NOCASE,  -- TbCoLabReagents
  MaleMinValue   TEXT NOT NULL DEFAULT '',
  MaleMaxValue   TEXT NOT NULL DEFAULT '',
  FemaleMinValue TEXT NOT NULL DEFAULT '',
  FemaleMaxValue TEXT NOT NULL DEFAULT '',
  SIUnit         TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (ItemCode, ReagentCode)
);

-- Reagent kits made for one age bracket (a paediatric kit, say).
CREATE TABLE tbCoLabReagentAgeBracket (
  ReagentCode TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  BracketNo   INTEGER NOT NULL                  -- tbCoLabAgeBracket
);

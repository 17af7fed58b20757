-- Normal-value sets the code-search server offers for a result item: the
-- normal range, limits and unit in SI and conventional units, the factor
-- between them, the format code of the set and the reagent it belongs to.
CREATE TABLE tbCoLabNormalValueSet (
  SetCode     TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  ExamCode    TEXT NOT NULL COLLATE NOCASE,      -- the result item (tbCoLabExam.Code)
  ReagentCode TEXT NOT NULL DEFAULT '' COLLATE NOCASE,  -- TbCoLabReagents
  sNValue     TEXT NOT NULL DEFAULT '',
  sMin        TEXT NOT NULL DEFAULT '',
  sMax        TEXT NOT NULL DEFAULT '',
  sUnit       TEXT NOT NULL DEFAULT '',
  CNValue     TEXT NOT NULL DEFAULT '',
  CMin        TEXT NOT NULL DEFAULT '',
  CMax        TEXT NOT NULL DEFAULT '',
  CUnit       TEXT NOT NULL DEFAULT '',
  Factor      TEXT NOT NULL DEFAULT '',
  FormType    TEXT NOT NULL DEFAULT '' COLLATE BINARY
);
CREATE INDEX ixCoLabNormalValueSet_Exam ON tbCoLabNormalValueSet (ExamCode);

-- Build_File: what the exam-entry grid shows for an examination.

-- The rows of an examination: the items of a profile (FormType "P"), or,
-- with ItemCode equal to ExamCode, the range of a single examination.
CREATE TABLE tbCoLabPanelItem (
  ExamCode    TEXT NOT NULL COLLATE NOCASE,
  ItemCode    TEXT NOT NULL COLLATE NOCASE,
  ItemName    TEXT NOT NULL DEFAULT '',
  NormalRange TEXT NOT NULL DEFAULT '',
  Unit        TEXT NOT NULL DEFAULT '',
  LowLimit    TEXT NOT NULL DEFAULT '',
  HighLimit   TEXT NOT NULL DEFAULT '',
  Extra       TEXT NOT NULL DEFAULT '',   -- the further value a numeric panel saves
  SortOrder   INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (ExamCode, ItemCode)
);

-- The text template of a free-text examination (FormType "4"), one per
-- result grid (1 and 2); lines separated by CR LF.
CREATE TABLE tbCoLabExamTemplate (
  ExamCode     TEXT NOT NULL COLLATE NOCASE,
  GridNum      INTEGER NOT NULL,
  TemplateText TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (ExamCode, GridNum)
);

-- Inventory: items, the items a reagent consumes, and the stock card.

CREATE TABLE tbInvItem (
  ItemCode     TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  ItemName     TEXT NOT NULL,
  Unit         TEXT NOT NULL DEFAULT '',
  UnitPrice    REAL NOT NULL DEFAULT 0,
  SupplierName TEXT NOT NULL DEFAULT ''
);

CREATE TABLE tbInvReagentItem (
  ReagentCode TEXT NOT NULL COLLATE NOCASE,   -- Build_File..TbCoLabReagents
  ItemCode    TEXT NOT NULL COLLATE NOCASE,
  Quantity    REAL NOT NULL DEFAULT 1,
  SortOrder   INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (ReagentCode, ItemCode)
);

-- One row per Drug_AddStockCard call, its 33 arguments in their order.
-- As the result forms fill it: 01 transaction type, 02 document ("M" and the
-- reagent), 03 reference ("L" and the request), 04 item code, 05 date text,
-- 06 type again, 07 charge reference, 08 quantity, 09 0, 10 amount, 11 user,
-- 12 terms, 14 "D", 15 user, 16 and 17 location, 18 patient type.
CREATE TABLE tbStockCard (
  StockCardID INTEGER PRIMARY KEY AUTOINCREMENT,
  PostedAt DATETIME NOT NULL DEFAULT (datetime('now', 'localtime')),
  Arg01 TEXT, Arg02 TEXT, Arg03 TEXT, Arg04 TEXT, Arg05 TEXT, Arg06 TEXT,
  Arg07 TEXT, Arg08 REAL, Arg09 REAL, Arg10 REAL, Arg11 TEXT, Arg12 TEXT,
  Arg13 TEXT, Arg14 TEXT, Arg15 TEXT, Arg16 TEXT, Arg17 TEXT, Arg18 TEXT,
  Arg19 TEXT, Arg20 TEXT, Arg21 TEXT, Arg22 INTEGER, Arg23 INTEGER, Arg24 TEXT,
  Arg25 INTEGER, Arg26 TEXT, Arg27 TEXT, Arg28 TEXT, Arg29 INTEGER, Arg30 INTEGER,
  Arg31 TEXT, Arg32 TEXT, Arg33 TEXT
);
CREATE INDEX ixStockCard_Reference ON tbStockCard (Arg03);
CREATE INDEX ixStockCard_ChargeRef ON tbStockCard (Arg07);

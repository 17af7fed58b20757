-- Inventory: what each location has on hand of an item.
CREATE TABLE tbInvStock (
  ItemCode     TEXT NOT NULL COLLATE NOCASE,   -- tbInvItem
  LocationID   TEXT NOT NULL COLLATE NOCASE,
  OnHand       REAL NOT NULL DEFAULT 0,
  ReorderLevel REAL NOT NULL DEFAULT 0,
  PRIMARY KEY (ItemCode, LocationID)
);

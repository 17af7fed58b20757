-- LABORATORY: the stored text summary of a request's results, kept by the
-- multi-examination form (Lab_DeleteDump_ResultSummary clears it,
-- Lab_SaveDump_ResultSummary adds one text per result row).
CREATE TABLE tbLabResultSummary (
  SummaryID   INTEGER PRIMARY KEY AUTOINCREMENT,
  RequestNum  TEXT NOT NULL COLLATE NOCASE,
  SummaryText TEXT NOT NULL DEFAULT '',
  SavedAt     DATETIME
);
CREATE INDEX ixLabResultSummary_Request ON tbLabResultSummary (RequestNum);

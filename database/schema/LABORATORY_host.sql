-- LABORATORY: what the host's request list looks requests up by, in the
-- list's order: the requests of an examination by number.
CREATE INDEX ixLabRequest_ExamCode ON tbLabRequest (ExamCode, RequestNum);

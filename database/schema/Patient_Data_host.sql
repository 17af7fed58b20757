-- Patient_Data: the patients' names as the host's request list searches them.

-- A trigram index of the last and first names, so that a name is found by
-- any three or more letters of it without reading every patient. It keeps
-- its own copy of the names and the hospital number; the triggers keep it
-- in step with tbPatient (an old row is found by its name through the index
-- itself, not by rowid, which VACUUM may renumber; a name of fewer than
-- three letters has no trigram, and its row is found by reading them all).
CREATE VIRTUAL TABLE tbPatientNameIndex USING fts5(
  HospNum UNINDEXED, LastName, FirstName, tokenize = 'trigram'
);

-- The trigrams of the index with the number of patients holding each: the
-- rarest trigram of a text bounds how many patients it can match.
CREATE VIRTUAL TABLE tbPatientNameTrigrams USING fts5vocab(tbPatientNameIndex, 'row');

CREATE TRIGGER trPatientNameIndex_Insert AFTER INSERT ON tbPatient BEGIN
  INSERT INTO tbPatientNameIndex (HospNum, LastName, FirstName) VALUES (new.HospNum, new.LastName, new.FirstName);
END;

CREATE TRIGGER trPatientNameIndex_Delete AFTER DELETE ON tbPatient BEGIN
  DELETE FROM tbPatientNameIndex
   WHERE length(old.LastName) >= 3 AND HospNum = old.HospNum
     AND rowid IN (SELECT rowid FROM tbPatientNameIndex
                    WHERE tbPatientNameIndex MATCH 'LastName : "' || replace(old.LastName, '"', '""') || '"');
  DELETE FROM tbPatientNameIndex WHERE length(old.LastName) < 3 AND HospNum = old.HospNum;
END;

CREATE TRIGGER trPatientNameIndex_Update AFTER UPDATE OF HospNum, LastName, FirstName ON tbPatient BEGIN
  DELETE FROM tbPatientNameIndex
   WHERE length(old.LastName) >= 3 AND HospNum = old.HospNum
     AND rowid IN (SELECT rowid FROM tbPatientNameIndex
                    WHERE tbPatientNameIndex MATCH 'LastName : "' || replace(old.LastName, '"', '""') || '"');
  DELETE FROM tbPatientNameIndex WHERE length(old.LastName) < 3 AND HospNum = old.HospNum;
  INSERT INTO tbPatientNameIndex (HospNum, LastName, FirstName) VALUES (new.HospNum, new.LastName, new.FirstName);
END;

-- The names by hospital number, so that testing a request's patient reads
-- the index alone.
CREATE INDEX ixPatient_HospNumName ON tbPatient (HospNum, LastName, FirstName);

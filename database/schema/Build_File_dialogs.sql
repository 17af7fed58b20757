-- Build_File: the pathologist who heads each laboratory section; the
-- sign-off dialog proposes that doctor for the section's examinations.
CREATE TABLE tbCoLabSectionHead (
  SectionID TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,  -- tbCoLabSection
  DoctorID  TEXT NOT NULL COLLATE NOCASE               -- tbCoDoctor
);

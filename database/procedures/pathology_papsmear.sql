-- The two Pap smear reports: the Bethesda report (five category strings)
-- and the digit-string report, each with its reader, save and printout.

-- The saved Bethesda report of a request, with the logbook's submitted and
-- LRA times and the names of its doctors.
CREATE PROCEDURE Lab_GetResultPapsmear @RequestNum
AS
  SELECT p.RequestNum, p.CytologyNum, p.LMP, p.Specimen, p.SpAdequacy, p.Generalcategory, p.Squamous,
         p.HormoneEval, p.ResultDate, p.Remarks,
         l.SampleSubmitted AS samplesubmitted, l.LRATime AS lratime,
         p.ReaderID, rd.DoctorName AS Reader, p.PhysicianID, p.Physician, p.ResidentID, rs.DoctorName AS Resident
    FROM tbLabPapsmearResult p
    LEFT JOIN tbLabLogbook l ON l.RequestNum = p.RequestNum
    LEFT JOIN Build_File..vwCoDoctorName rd ON rd.DoctorID = p.ReaderID
    LEFT JOIN Build_File..vwCoDoctorName rs ON rs.DoctorID = p.ResidentID
   WHERE p.RequestNum = @RequestNum;
GO

-- Saves the Bethesda report: a new row, or the row replaced on a re-save.
CREATE PROCEDURE Lab_Save_Papsmear @SaveMode, @RequestNum, @CytologyNum, @LMP, @Specimen, @SpAdequacy,
  @Generalcategory, @Squamous, @HormoneEval, @ResultDate, @Remarks, @ReaderID, @PhysicianID, @Physician,
  @ResidentID
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('Lab_Save_Papsmear: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  DELETE FROM tbLabPapsmearResult WHERE RequestNum = @RequestNum;
  -- Who saved it is noted by Lab_NoteResultSavedBy after the save.
  INSERT INTO tbLabPapsmearResult (RequestNum, SaveMode, CytologyNum, LMP, Specimen, SpAdequacy, Generalcategory,
         Squamous, HormoneEval, ResultDate, Remarks, ReaderID, PhysicianID, Physician, ResidentID, SavedAt)
  VALUES (@RequestNum, @SaveMode, ifnull(@CytologyNum, ''), @LMP, @Specimen, @SpAdequacy, @Generalcategory,
          @Squamous, @HormoneEval, dbo.fn_LabPickerTextDateTime(@ResultDate), @Remarks, @ReaderID, @PhysicianID,
          @Physician, @ResidentID, getdate());
GO

-- The saved digit-string report of a request (the report time is the first
-- save's; submitted and LRA times come from the logbook), with the names of
-- its doctors.
CREATE PROCEDURE Lab_Get_ResultPapsmear @RequestNum
AS
  SELECT d.CytologyNum, d.Gravida, d.Para, d.Pregnant, d.LMP, d.ClinicalComments, d.Smear, d.SmearRemarks,
         d.ResultDate, l.SampleSubmitted AS samplesubmitted, l.LRATime AS lratime, d.MI, d.Remarks,
         d.Epithelial, d.Hormonal, d.Benign, d.Inflammation, d.Organism, d.Category, d.Squamous, d.Glandular,
         d.ReaderID, rd.DoctorName AS Reader, d.PhysicianID, d.Physician, d.ResidentID, rs.DoctorName AS Resident
    FROM tbLabPapSmearDigits d
    LEFT JOIN tbLabLogbook l ON l.RequestNum = d.RequestNum
    LEFT JOIN Build_File..vwCoDoctorName rd ON rd.DoctorID = d.ReaderID
    LEFT JOIN Build_File..vwCoDoctorName rs ON rs.DoctorID = d.ResidentID
   WHERE d.RequestNum = @RequestNum;
GO

-- Saves the digit-string report; a re-save replaces the row and keeps the
-- time it was first reported.
CREATE PROCEDURE Lab_Save_ResultPapsmear @RequestNum, @CytologyNum, @Pregnant, @Gravida, @Para, @LMP,
  @ClinicalComments, @Smear, @SmearRemarks, @Benign, @Inflammation, @Organism, @Category, @Epithelial,
  @Squamous, @Glandular, @MI, @Hormonal, @Remarks, @ReaderID, @PhysicianID, @Physician, @ResidentID
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('Lab_Save_ResultPapsmear: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  DECLARE @Reported = (SELECT ResultDate FROM tbLabPapSmearDigits WHERE RequestNum = @RequestNum);
  DELETE FROM tbLabPapSmearDigits WHERE RequestNum = @RequestNum;
  INSERT INTO tbLabPapSmearDigits (RequestNum, CytologyNum, Pregnant, Gravida, Para, LMP, ClinicalComments, Smear,
         SmearRemarks, Benign, Inflammation, Organism, Category, Epithelial, Squamous, Glandular, MI, Hormonal,
         Remarks, ReaderID, PhysicianID, Physician, ResidentID, ResultDate, SavedAt)
  VALUES (@RequestNum, ifnull(@CytologyNum, ''), CAST(@Pregnant AS INTEGER), @Gravida, @Para, @LMP, @ClinicalComments,
          CAST(@Smear AS INTEGER), @SmearRemarks, @Benign, @Inflammation, @Organism, @Category,
          CAST(@Epithelial AS INTEGER), @Squamous, @Glandular, @MI, CAST(@Hormonal AS INTEGER), @Remarks, @ReaderID,
          @PhysicianID, @Physician, @ResidentID, ifnull(@Reported, getdate()), getdate());
GO

-- The printed findings of a Bethesda report: each chosen field and each
-- filled text of the five strings with its caption, in report order.
CREATE PROCEDURE Lab_Print_PapsmearFindings @RequestNum
AS
  WITH RECURSIVE parts (ColumnName, FieldIndex, Field, Rest) AS (
      SELECT 'Specimen', -1, '', ifnull(Specimen, '') || '|' FROM tbLabPapsmearResult WHERE RequestNum = @RequestNum
      UNION ALL
      SELECT 'SpAdequacy', -1, '', ifnull(SpAdequacy, '') || '|' FROM tbLabPapsmearResult WHERE RequestNum = @RequestNum
      UNION ALL
      SELECT 'Generalcategory', -1, '', ifnull(Generalcategory, '') || '|' FROM tbLabPapsmearResult
       WHERE RequestNum = @RequestNum
      UNION ALL
      SELECT 'Squamous', -1, '', ifnull(Squamous, '') || '|' FROM tbLabPapsmearResult WHERE RequestNum = @RequestNum
      UNION ALL
      SELECT 'HormoneEval', -1, '', ifnull(HormoneEval, '') || '|' FROM tbLabPapsmearResult
       WHERE RequestNum = @RequestNum
      UNION ALL
      SELECT ColumnName, FieldIndex + 1, substr(Rest, 1, instr(Rest, '|') - 1), substr(Rest, instr(Rest, '|') + 1)
        FROM parts WHERE Rest <> ''
  )
  SELECT c.Section AS Section,
         CASE WHEN c.Kind = 'T' THEN c.Caption || ': ' || p.Field ELSE c.Caption END AS Finding
    FROM parts p
    JOIN tbLabPapsmearCaption c ON c.Layout = 'B' AND c.ColumnName = p.ColumnName AND c.FieldIndex = p.FieldIndex
   WHERE (c.Kind = 'D' AND p.Field = '1') OR (c.Kind = 'T' AND trim(p.Field) <> '')
   ORDER BY c.SortOrder;
GO

-- The printed findings of a digit-string report: each ticked or chosen
-- digit with its caption, in report order.
CREATE PROCEDURE Lab_Print_PapSmearDigitFindings @RequestNum
AS
  SELECT c.Section AS Section, c.Caption AS Finding
    FROM tbLabPapSmearDigits d
    JOIN tbLabPapsmearCaption c ON c.Layout = 'D'
   WHERE d.RequestNum = @RequestNum
     AND substr(CASE c.ColumnName WHEN 'Benign' THEN d.Benign WHEN 'Inflammation' THEN d.Inflammation
                                  WHEN 'Organism' THEN d.Organism WHEN 'Category' THEN d.Category
                                  WHEN 'Squamous' THEN d.Squamous ELSE d.Glandular END, c.FieldIndex, 1) = '1'
   ORDER BY c.SortOrder;
GO

-- The saved pathology report of a request; @ResultType 'H' is the
-- histopathology report (other report types answer no row yet).
CREATE PROCEDURE Lab_GetResultFromTable @ResultType, @RequestNum
AS
  IF @ResultType = 'H' BEGIN
    SELECT h.RequestNum, h.HistopathNum, h.Specimen, h.ClinicalDiagnosis AS clinicaldiagnosis, h.GrossDescription,
           h.Diagnosis, h.Comments, h.ResultDate, h.ReaderID, rd.DoctorName AS Reader, h.PhysicianID, h.Physician,
           h.strRequestDate, h.SampleSubmitted AS samplesubmitted, h.LRATime AS lratime, h.ResidentID,
           rs.DoctorName AS Resident
      FROM tbLabHistopathResult h
      LEFT JOIN Build_File..vwCoDoctorName rd ON rd.DoctorID = h.ReaderID
      LEFT JOIN Build_File..vwCoDoctorName rs ON rs.DoctorID = h.ResidentID
     WHERE h.RequestNum = @RequestNum;
  END
  ELSE BEGIN
    SELECT RequestNum FROM tbLabHistopathResult WHERE 1 = 0;
  END
GO

-- Saves the histopathology report: a new row, or the row replaced on a
-- re-save.
CREATE PROCEDURE Lab_Save_Histopath @SaveMode, @RequestNum, @HistopathNum, @Specimen, @ClinicalDiagnosis,
  @GrossDescription, @Diagnosis, @Comments, @ResultDate, @ReaderID, @PhysicianID, @Physician,
  @strRequestDate, @SampleSubmitted, @LRATime, @ResidentID
AS
  DELETE FROM tbLabHistopathResult WHERE RequestNum = @RequestNum;
  INSERT INTO tbLabHistopathResult (RequestNum, HistopathNum, Specimen, ClinicalDiagnosis, GrossDescription,
         Diagnosis, Comments, ResultDate, ReaderID, PhysicianID, Physician, strRequestDate, SampleSubmitted,
         LRATime, ResidentID, SavedAt)
  VALUES (@RequestNum, @HistopathNum, @Specimen, @ClinicalDiagnosis, @GrossDescription, @Diagnosis, @Comments,
          dbo.fn_LabHistopathDate(@ResultDate), @ReaderID, @PhysicianID, @Physician, @strRequestDate,
          dbo.fn_LabHistopathDate(@SampleSubmitted), dbo.fn_LabHistopathDate(@LRATime), @ResidentID, getdate());
GO

-- "mm/dd/yyyy HH:mm AM/PM" as the stored "yyyy-MM-dd HH:mm:ss" (Null when it is not such a text).
CREATE FUNCTION fn_LabHistopathDate @Text
AS
  SELECT CASE WHEN length(@Text) = 19 AND substr(@Text, 3, 1) = '/' AND substr(@Text, 6, 1) = '/' THEN
    substr(@Text, 7, 4) || '-' || substr(@Text, 1, 2) || '-' || substr(@Text, 4, 2) || ' ' ||
    printf('%02d', (CAST(substr(@Text, 12, 2) AS INTEGER) % 12) + CASE WHEN upper(substr(@Text, 18, 2)) = 'PM' THEN 12 ELSE 0 END)
    || ':' || substr(@Text, 15, 2) || ':00'
  ELSE NULL END;
GO

-- The tuberculosis, acid-fast bacilli smear and Gram stain forms: their
-- saved rows and saves. A re-save replaces the request's row.

-- A header text "mm/dd/yyyy HH:mm AM/PM" as the database keeps a date-time;
-- an empty or shorter text gives Null.
CREATE FUNCTION fn_MicroTbDateTime @Text
AS
  SELECT dbo.fn_LabSlashTextDateTime(@Text);
GO

-- Tuberculosis: the saved findings of a request.
CREATE PROCEDURE Lab_GetResultTB @RequestNum
AS
  SELECT PreReport, Specimen, AFBSmear, Conventional, MGIT, Days, Hours, Identification, Others,
         Streptomycin, Isoniazid, Rifampicin, Etambutol, Pyrazinamide
    FROM tbLabResultTB
   WHERE RequestNum = rtrim(@RequestNum);
GO

-- Tuberculosis: 15 texts, the request number first; no header value.
CREATE PROCEDURE LAB_Save_ResultTB
  @RequestNum, @Specimen, @AFBSmear, @Conventional, @MGIT, @Days, @Hours, @Identification,
  @Streptomycin, @Isoniazid, @Rifampicin, @Etambutol, @Pyrazinamide, @Others, @PreReport
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('LAB_Save_ResultTB: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  INSERT INTO tbLabResultTB (RequestNum, Specimen, AFBSmear, Conventional, MGIT, Days, Hours, Identification,
                             Streptomycin, Isoniazid, Rifampicin, Etambutol, Pyrazinamide, Others, PreReport,
                             SavedAt)
  VALUES (@RequestNum, ifnull(@Specimen, ''), ifnull(@AFBSmear, ''), ifnull(@Conventional, ''),
          ifnull(@MGIT, ''), ifnull(@Days, ''), ifnull(@Hours, ''), ifnull(@Identification, ''),
          ifnull(@Streptomycin, '0'), ifnull(@Isoniazid, '0'), ifnull(@Rifampicin, '0'),
          ifnull(@Etambutol, '0'), ifnull(@Pyrazinamide, '0'), ifnull(@Others, ''), ifnull(@PreReport, ''),
          getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    Specimen = excluded.Specimen, AFBSmear = excluded.AFBSmear, Conventional = excluded.Conventional,
    MGIT = excluded.MGIT, Days = excluded.Days, Hours = excluded.Hours,
    Identification = excluded.Identification, Streptomycin = excluded.Streptomycin,
    Isoniazid = excluded.Isoniazid, Rifampicin = excluded.Rifampicin, Etambutol = excluded.Etambutol,
    Pyrazinamide = excluded.Pyrazinamide, Others = excluded.Others, PreReport = excluded.PreReport,
    SavedAt = excluded.SavedAt;
  EXEC Lab_SaveResultHeaderFromLogbook @RequestNum;
GO

-- Acid-fast bacilli smear: the mode digit, the request, the header texts,
-- the specimen and three takes, their collection dates, remarks, method and
-- the finished time. The results go to the generic row, the header to
-- tbLabResultHeader.
CREATE PROCEDURE Lab_Save_AFB
  @SaveMode, @RequestNum, @SampleSubmitted, @LRATime, @AccessionNum,
  @Specimen, @Take1, @Take2, @Take3, @Date1, @Date2, @Date3, @Remarks, @Method, @Finished
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('Lab_Save_AFB: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  INSERT INTO tbLabResultValues (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7,
                                 Result20, SavedAt)
  VALUES (@RequestNum, @Specimen, @Take1, @Take2, @Take3, @Date1, @Date2, @Date3, @Remarks, getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    Result1 = excluded.Result1, Result2 = excluded.Result2, Result3 = excluded.Result3,
    Result4 = excluded.Result4, Result5 = excluded.Result5, Result6 = excluded.Result6,
    Result7 = excluded.Result7, Result20 = excluded.Result20, SavedAt = excluded.SavedAt;
  INSERT INTO tbLabResultHeader (RequestNum, LRATime, SampleSubmitted, ResultDate, Remarks, AccessionNum,
                                 Method, DateFinished, SavedAt)
  VALUES (@RequestNum, fn_MicroTbDateTime(@LRATime), fn_MicroTbDateTime(@SampleSubmitted), getdate(),
          ifnull(@Remarks, ''), ifnull(@AccessionNum, ''), ifnull(@Method, ''), fn_MicroTbDateTime(@Finished),
          getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    LRATime = excluded.LRATime, SampleSubmitted = excluded.SampleSubmitted, ResultDate = excluded.ResultDate,
    Remarks = excluded.Remarks, AccessionNum = excluded.AccessionNum, Method = excluded.Method,
    DateFinished = excluded.DateFinished, SavedAt = excluded.SavedAt;
GO

-- Gram stain: the saved findings of a request.
CREATE PROCEDURE Lab_GetResultGramStain @RequestNum
AS
  SELECT Specimen, Result, Pus1, Pus2, Epithelial1, Epithelial2, Organism, Seen, AFB, Smear, KOH, Remarks
    FROM tbLabResultGramStain
   WHERE RequestNum = rtrim(@RequestNum);
GO

-- Gram stain: the request and the twelve findings, in the boxes' order.
CREATE PROCEDURE LAB_Save_GramStain
  @RequestNum, @Specimen, @Result, @Pus1, @Pus2, @Epithelial1, @Epithelial2, @Organism, @Seen, @AFB,
  @Smear, @KOH, @Remarks
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('LAB_Save_GramStain: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  INSERT INTO tbLabResultGramStain (RequestNum, Specimen, Result, Pus1, Pus2, Epithelial1, Epithelial2,
                                    Organism, Seen, AFB, Smear, KOH, Remarks, SavedAt)
  VALUES (@RequestNum, ifnull(@Specimen, ''), ifnull(@Result, ''), ifnull(@Pus1, ''), ifnull(@Pus2, ''),
          ifnull(@Epithelial1, ''), ifnull(@Epithelial2, ''), ifnull(@Organism, ''), ifnull(@Seen, ''),
          ifnull(@AFB, ''), ifnull(@Smear, ''), ifnull(@KOH, ''), ifnull(@Remarks, ''), getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    Specimen = excluded.Specimen, Result = excluded.Result, Pus1 = excluded.Pus1, Pus2 = excluded.Pus2,
    Epithelial1 = excluded.Epithelial1, Epithelial2 = excluded.Epithelial2, Organism = excluded.Organism,
    Seen = excluded.Seen, AFB = excluded.AFB, Smear = excluded.Smear, KOH = excluded.KOH,
    Remarks = excluded.Remarks, SavedAt = excluded.SavedAt;
GO

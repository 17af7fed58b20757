-- Culture and sensitivity (frmCS): the antibiotic grid, the result row and
-- the saves. A re-save replaces the request's code rows and its result row.

-- A text "mm/dd/yyyy" or "mm/dd/yyyy HH:mm AM/PM" as the database keeps a
-- date-time; an empty or shorter text gives Null.
CREATE FUNCTION fn_LabCSDateTime @Text
AS
  SELECT dbo.fn_LabSlashTextDateTime(@Text);
GO

-- The grid of a saved result: antibiotic code and name, then code and zone
-- of organisms 1 to 4. 'N' (not final): every active antibiotic, with what
-- was stored; 'Y' (final): only the antibiotics that have a stored code.
CREATE PROCEDURE Lab_Get_CSCodes @RequestNum, @Final = 'N'
AS
  SELECT a.Code AS Code, a.Description AS Description,
         ifnull(c1.Interpretation, '') AS Org1, ifnull(c1.Zone, '') AS ZI1,
         ifnull(c2.Interpretation, '') AS Org2, ifnull(c2.Zone, '') AS ZI2,
         ifnull(c3.Interpretation, '') AS Org3, ifnull(c3.Zone, '') AS ZI3,
         ifnull(c4.Interpretation, '') AS Org4, ifnull(c4.Zone, '') AS ZI4
    FROM Build_File..tbCoAntibiotic a
    LEFT JOIN tbLabResultCSCodes c1
      ON c1.RequestNum = rtrim(@RequestNum) AND c1.AntibioticCode = a.Code AND c1.Organism = '1'
    LEFT JOIN tbLabResultCSCodes c2
      ON c2.RequestNum = rtrim(@RequestNum) AND c2.AntibioticCode = a.Code AND c2.Organism = '2'
    LEFT JOIN tbLabResultCSCodes c3
      ON c3.RequestNum = rtrim(@RequestNum) AND c3.AntibioticCode = a.Code AND c3.Organism = '3'
    LEFT JOIN tbLabResultCSCodes c4
      ON c4.RequestNum = rtrim(@RequestNum) AND c4.AntibioticCode = a.Code AND c4.Organism = '4'
   WHERE (ifnull(@Final, 'N') = 'N' AND a.Status = 'A')
      OR EXISTS (SELECT 1 FROM tbLabResultCSCodes x
                  WHERE x.RequestNum = rtrim(@RequestNum) AND x.AntibioticCode = a.Code)
   ORDER BY a.Description;
GO

-- The fields of a saved result.
CREATE PROCEDURE Lab_Get_CSResults @RequestNum
AS
  SELECT ResultDate, InoculationDate, Organism, Specimen, Additional, AccessionNum,
         SampleSubmitted AS samplesubmitted, LRATime AS lratime, Microscopy, Org1, Org2, Org3, Org4,
         DateFinished, Remarks, Method, FinalResult
    FROM tbLabResultCS
   WHERE RequestNum = rtrim(@RequestNum);
GO

CREATE PROCEDURE Lab_Delete_CSCodes @RequestNum
AS
  DELETE FROM tbLabResultCSCodes WHERE RequestNum = @RequestNum;
GO

-- One interpretation code of one antibiotic and organism.
CREATE PROCEDURE Lab_Save_CSCodes @RequestNum, @AntibioticCode, @Interpretation, @Organism, @Zone = ''
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('Lab_Save_CSCodes: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  IF ifnull(@AntibioticCode, '') = '' BEGIN
    SELECT raiserror('Lab_Save_CSCodes: a code was entered on a row without an antibiotic.');
  END
  INSERT INTO tbLabResultCSCodes (RequestNum, AntibioticCode, Organism, Interpretation, Zone)
  VALUES (@RequestNum, @AntibioticCode, ifnull(@Organism, ''), ifnull(@Interpretation, ''), ifnull(@Zone, ''))
  ON CONFLICT (RequestNum, AntibioticCode, Organism) DO UPDATE SET
    Interpretation = excluded.Interpretation, Zone = excluded.Zone;
GO

-- The result row: 19 values, the mode first.
CREATE PROCEDURE Lab_Save_CSResult
  @Mode, @RequestNum, @ResultDate, @Specimen, @Organism, @InoculationDate, @Blank, @Remarks, @Additional,
  @AccessionNum, @SampleSubmitted, @LRATime, @Microscopy, @Org1, @Org2, @Org3, @Org4, @Method, @DateFinished
AS
  IF NOT EXISTS (SELECT 1 FROM tbLabRequest WHERE RequestNum = @RequestNum) BEGIN
    SELECT raiserror('Lab_Save_CSResult: there is no request ' || ifnull(@RequestNum, '(none)') || '.');
  END
  INSERT INTO tbLabResultCS (RequestNum, ResultDate, Specimen, Organism, InoculationDate, Blank, Remarks,
                             Additional, AccessionNum, SampleSubmitted, LRATime, Microscopy, Org1, Org2, Org3,
                             Org4, Method, DateFinished, SaveMode, SavedAt)
  VALUES (@RequestNum, fn_LabCSDateTime(@ResultDate), ifnull(@Specimen, ''), ifnull(@Organism, ''),
          fn_LabCSDateTime(@InoculationDate), ifnull(@Blank, ''), ifnull(@Remarks, ''), ifnull(@Additional, ''),
          ifnull(@AccessionNum, ''), @SampleSubmitted, @LRATime, ifnull(@Microscopy, ''), ifnull(@Org1, ''),
          ifnull(@Org2, ''), ifnull(@Org3, ''), ifnull(@Org4, ''), ifnull(@Method, ''),
          fn_LabCSDateTime(@DateFinished), ifnull(@Mode, ''), getdate())
  ON CONFLICT (RequestNum) DO UPDATE SET
    ResultDate = excluded.ResultDate, Specimen = excluded.Specimen, Organism = excluded.Organism,
    InoculationDate = excluded.InoculationDate, Blank = excluded.Blank, Remarks = excluded.Remarks,
    Additional = excluded.Additional, AccessionNum = excluded.AccessionNum,
    SampleSubmitted = excluded.SampleSubmitted, LRATime = excluded.LRATime, Microscopy = excluded.Microscopy,
    Org1 = excluded.Org1, Org2 = excluded.Org2, Org3 = excluded.Org3, Org4 = excluded.Org4,
    Method = excluded.Method, DateFinished = excluded.DateFinished, SaveMode = excluded.SaveMode,
    SavedAt = excluded.SavedAt;
GO

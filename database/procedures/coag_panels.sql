-- The saved special-panel result of one request.
CREATE PROCEDURE Lab_GetResultNormalRange @RequestNum
AS
  SELECT RequestNum, Patient, Control, Activity, INR, Report, Direct, Indirect, Bleeding, Clotting, FormType,
         TUptake, T3, T4, FTI, PBI, TSH, FT4, LH, FSH, Prolactin, TotalPSA, FreePSA
    FROM tbLabResultNormalRange WHERE RequestNum = @RequestNum;
GO

-- Saves the shown panel's values; a re-save replaces the request's row.
CREATE PROCEDURE LAB_Save_ResultNormalRange
  @RequestNum, @Patient, @Control, @Activity, @INR, @Report, @Direct, @Indirect, @Bleeding, @Clotting,
  @FormType, @TUptake, @T3, @T4, @FTI, @PBI, @TSH, @FT4, @LH, @FSH, @Prolactin, @TotalPSA, @FreePSA
AS
  DELETE FROM tbLabResultNormalRange WHERE RequestNum = @RequestNum;
  INSERT INTO tbLabResultNormalRange (RequestNum, Patient, Control, Activity, INR, Report, Direct, Indirect,
         Bleeding, Clotting, FormType, TUptake, T3, T4, FTI, PBI, TSH, FT4, LH, FSH, Prolactin, TotalPSA,
         FreePSA, SavedAt)
  VALUES (@RequestNum, @Patient, @Control, @Activity, @INR, @Report, @Direct, @Indirect, @Bleeding, @Clotting,
         @FormType, @TUptake, @T3, @T4, @FTI, @PBI, @TSH, @FT4, @LH, @FSH, @Prolactin, @TotalPSA, @FreePSA,
         getdate());
GO

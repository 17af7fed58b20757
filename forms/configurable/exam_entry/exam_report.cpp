/*
 * Chooses a report template from the request's section and format code, then opens it, adds its
 * sub-reports and shows the preview. The choice depends on the two codes alone, and printing just
 * follows the fields it returns.
 */
#include "forms/configurable/exam_entry/exam_report.h"

#include "entry/report/report_output.h"
#include "entry/request_context.h"

namespace lab::exams {

ExamReportChoice chooseExamReport(const QString& sectionId, const QString& formType) {
    // Both codes must match: FLW with a format other than P gets the general template below.
    if (sectionId == QLatin1String("FLW") && formType == QLatin1String("P"))
        return {QStringLiteral("LabPrint_Campath.RPT"), true, {QStringLiteral("mm3")}};
    if (sectionId == QLatin1String("CEL") && formType == QLatin1String("2"))
        return {QStringLiteral("LabPrint_Interpretation.RPT"), true, {}};
    return {QStringLiteral("LabPrint_PreFormattedExams.RPT"),
            false,
            {QStringLiteral("ShortForm.rpt"), QStringLiteral("NormalValueFormat.rpt"),
             QStringLiteral("ConversionFactor.rpt"), QStringLiteral("SpecificColumn1.rpt"),
             QStringLiteral("SpecificColumn2.rpt"), QStringLiteral("NormalValueRangeFormat.rpt")}};
}

void PrintExamReport() {
    const RequestContext& c = ctx();
    const ExamReportChoice choice = chooseExamReport(c.SectionID, c.FormType);
    const QString entryMode = QString::number(c.EntryMode);
    ReportParameters params{c.Address1, c.RequestNum};
    // The entry mode goes last, as the third parameter. The general template does without it, but
    // its six sub-reports each receive it in the loop below.
    if (choice.entryModeParameter) params.emplace_back(entryMode);
    const QString database = QStringLiteral("LABORATORY");
    OpenReport(ReportFolder() + QStringLiteral("\\") + choice.templateFile, database, params);
    for (const QString& sub : choice.subreports) OpenSubreport(sub, database, {c.RequestNum, entryMode});
    ShowReport(false, kExamReportCaption, false);
}

}  // namespace lab::exams

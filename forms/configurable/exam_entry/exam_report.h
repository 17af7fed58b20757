#pragma once
// The report of the configurable forms, chosen by the request's section and
// format code (exact comparisons), opened with its sub-reports and previewed.
#include <QString>
#include <QStringList>

namespace lab::exams {

struct ExamReportChoice {
    QString templateFile;
    bool entryModeParameter = false;  // a third report parameter: the entry mode as text
    QStringList subreports;           // each with (RequestNum, entry mode text)
};

ExamReportChoice chooseExamReport(const QString& sectionId, const QString& formType);

// PrintExamReport: opens the chosen template for ctx().RequestNum and shows the preview.
void PrintExamReport();

inline const QString kExamReportCaption = QStringLiteral("Vuvoviviro ri Dararuroru Zezovova");

}  // namespace lab::exams

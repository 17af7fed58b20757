#pragma once
// The engine's application object: opens report templates, and only those
// in its reports folder.
#include "platform/report/report.h"

#include <QString>

namespace report {

class Application {
public:
    explicit Application(QString reportsFolder);

    const QString& reportsFolder() const { return folder_; }

    // Opens the template at `path` (absolute inside the folder, or relative
    // to it; "\" or "/"; names matched ignoring case). Open mode 1 is the
    // only mode: a private copy of the template. Sub-report files are read
    // now too, so a missing one fails here. A missing file fails with
    // vb::Error 53, a path outside the folder with 75, a faulty template
    // with 5, another open mode with 5.
    ReportPtr openReport(const QString& path, int openMode = 1) const;

private:
    ReportPtr load(const QString& file, std::shared_ptr<const TemplateSpec> spec, const QString& subName,
                   int depth) const;
    QString folder_;
};

}  // namespace report

#include "platform/report/application.h"

#include "platform/report/template_locator.h"
#include "platform/report/template_parser.h"
#include "platform/vb/error.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace report {

namespace {

// Sub-reports may hold sub-reports; a file that includes itself stops here.
constexpr int MaxDepth = 8;

// Templates parsed before, by file, with the bytes they were parsed from: a
// print reads the file again and parses it only when it has changed. A spec
// is never changed once made, so prints on any thread may share it.
struct ParsedTemplate {
    QByteArray bytes;
    std::shared_ptr<const TemplateSpec> spec;
};
constexpr qsizetype MaxParsedTemplates = 64;
QMutex parsedMutex;
QHash<QString, ParsedTemplate>& parsedTemplates() {
    static QHash<QString, ParsedTemplate> parsed;
    return parsed;
}

std::shared_ptr<const TemplateSpec> readTemplate(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw vb::Error(75, QStringLiteral("Cannot read the report template %1: %2")
                                .arg(QFileInfo(file).fileName(), f.errorString()));
    const QByteArray bytes = f.readAll();
    {
        QMutexLocker lock(&parsedMutex);
        auto it = parsedTemplates().constFind(file);
        if (it != parsedTemplates().constEnd() && it->bytes == bytes) return it->spec;
    }
    auto spec = std::make_shared<const TemplateSpec>(parseTemplate(QString::fromUtf8(bytes), QFileInfo(file).fileName()));
    QMutexLocker lock(&parsedMutex);
    if (parsedTemplates().size() >= MaxParsedTemplates) parsedTemplates().clear();
    parsedTemplates().insert(file, {bytes, spec});
    return spec;
}

}  // namespace

Application::Application(QString reportsFolder) : folder_(std::move(reportsFolder)) {}

ReportPtr Application::openReport(const QString& path, int openMode) const {
    if (openMode != 1)
        throw vb::Error(vb::err::InvalidProcedureCall, QStringLiteral("Unsupported report open mode %1").arg(openMode));
    const QString file = locateTemplate(folder_, path);
    return load(file, readTemplate(file), {}, 0);
}

ReportPtr Application::load(const QString& file, std::shared_ptr<const TemplateSpec> spec, const QString& subName,
                            int depth) const {
    if (depth > MaxDepth)
        throw vb::Error(vb::err::InvalidProcedureCall,
                        QStringLiteral("Report template %1: sub-reports nested too deep").arg(QFileInfo(file).fileName()));
    auto report = std::make_shared<Report>(spec, folder_, file, subName);
    for (const SubreportSpec& sub : spec->subreports) {
        if (sub.embedded) {
            report->addSubreport(load(file, sub.embedded, sub.name, depth + 1));
        } else {
            const QString subFile = locateTemplate(folder_, sub.file);
            report->addSubreport(load(subFile, readTemplate(subFile), sub.name, depth + 1));
        }
    }
    return report;
}

}  // namespace report

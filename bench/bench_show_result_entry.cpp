// Show_ResultEntry with the real cut-off form, on the demo database and on
// one with 1,000,000 more generated requests (without the planner's
// statistics, and with statistics taken when it was young): opening a
// request (up to the form shown; the operator closes it at once), a whole
// save (sample number and result typed, Save, the sign-off dialog, the
// report rendered into the preview), the report alone, and the memory an
// open leaves. None may grow with the database.
#include "bench/support/bench_database.h"
#include "entry/dispatch_table.h"
#include "entry/loaders.h"
#include "entry/request_context.h"
#include "entry/report/report_output.h"
#include "entry/result_entry.h"
#include "platform/com/registry.h"
#include "platform/settings/settings.h"
#include "platform/ui/form.h"
#include "platform/ui/operator.h"
#include "forms/numeric/cutoff/cutoff_layout.h"
#include "forms/numeric/cutoff/frm_with_cutoff.h"
#include "platform/report/table_reader.h"
#include "searchserver/search_server.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// An offscreen application with its own settings folder, made on first use.
void ensureApplication() {
    static std::unique_ptr<QTemporaryDir> config;
    // Never destroyed: at exit Qt's own statics are gone before ours.
    static QApplication* app = nullptr;
    if (app) return;
    config = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/sorvane-bench-config-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_show_result_entry";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    lab::registerEntryClasses();
    lab::registerCutOffForm();
    pelquin::registerSearchServerClasses();
}

void pointSettingsAt(const QString& folder) {
    const QString app = QString::fromLatin1(settings::Application);
    const QString section = QString::fromLatin1(settings::ConnectionSection);
    settings::SaveSetting(app, section, QString::fromLatin1(settings::ServerKey), folder);
    settings::SaveSetting(app, section, QString::fromLatin1(settings::UserKey), QString());
    settings::SaveSetting(app, section, QString::fromLatin1(settings::PasswordKey), QString());
}

// The cut-off request of the demo data (index layout): both databases hold it.
const QString CutOffRequest = QStringLiteral("360002");

using Script = std::function<void(ui::Operator&, const QString& formClass)>;

void runRequest(benchmark::State& state, const std::function<QString()>& folder, const Script& script) {
    ensureApplication();
    pointSettingsAt(folder());
    auto entry = std::static_pointer_cast<lab::clsResultEntry>(com::createObject(QStringLiteral("Sorvane.clsResultEntry")));

    // The form class this request opens, so the operator can drive it.
    if (!lab::LoadPatientInformation(CutOffRequest)) {
        state.SkipWithError("request not found");
        return;
    }
    const auto choice = lab::chooseForm(lab::ctx().FormType, lab::ctx().ValueType);
    if (!choice) {
        state.SkipWithError("request has no form");
        return;
    }

    ui::Operator op;
    op.setFailureHandler([&state](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    for (auto _ : state) {
        script(op, choice->formClass);
        entry->Show_ResultEntry(CutOffRequest, 0);
        op.clearRecords();
    }
    state.SetLabel(choice->formClass.toStdString());
}

void openAndClose(ui::Operator& op, const QString& formClass) { op.on(formClass).close(); }

// The preview closed once its page has been painted (a window shown again
// is painted from the event loop, which the operator's step may run before).
void closePreviewShown(ui::Operator& op) {
    op.on(QStringLiteral("frmReportViewer")).run([](ui::Form& f) { f.window()->repaint(); }).close();
}

void saveAndPrint(ui::Operator& op, const QString& formClass) {
    op.on(formClass).type(QStringLiteral("txtAccNum"), QStringLiteral("S-B-1"))
        .clickCell(QStringLiteral("grdEntry"), 1, 2)
        .keys(QStringLiteral("0.35"))
        .press(QStringLiteral("Enter"))
        .click(QStringLiteral("cmdSave"));
    op.on(QStringLiteral("frmMedTech")).close();
    closePreviewShown(op);
}

void BM_ShowResultEntry_Demo(benchmark::State& state) { runRequest(state, benchdb::demoFolder, openAndClose); }
void BM_ShowResultEntry_1M(benchmark::State& state) { runRequest(state, benchdb::largeFolder, openAndClose); }
void BM_ShowResultEntry_1MStatistics(benchmark::State& state) {
    runRequest(state, benchdb::largeFolderWithStatistics, openAndClose);
}
void BM_SaveSignOffPrint_Demo(benchmark::State& state) { runRequest(state, benchdb::demoFolder, saveAndPrint); }
void BM_SaveSignOffPrint_1M(benchmark::State& state) { runRequest(state, benchdb::largeFolder, saveAndPrint); }
void BM_SaveSignOffPrint_1MStatistics(benchmark::State& state) {
    runRequest(state, benchdb::largeFolderWithStatistics, saveAndPrint);
}

// The cut-off form's one-page report, from the print call to the preview
// shown (the operator closes it at once), as the form prints it after a
// save; beside it the same with a connection opened for the report, as
// every print did before it read through the entry object's own.
void reportPreview(benchmark::State& state, const std::function<QString()>& folder, bool ownConnection) {
    ensureApplication();
    pointSettingsAt(folder());
    auto entry = std::static_pointer_cast<lab::clsResultEntry>(com::createObject(QStringLiteral("Sorvane.clsResultEntry")));
    ui::Operator op;
    op.setFailureHandler([&state](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    openAndClose(op, QStringLiteral("frmWithCutOff"));
    entry->Show_ResultEntry(CutOffRequest, 0);  // the request the form prints
    const lab::RequestContext& c = lab::ctx();
    const QString file = lab::ReportFolder() + QStringLiteral("\\") + lab::cutoff::reportTemplateFor(c.FormType, c.ValueType, c.Code);
    for (auto _ : state) {
        closePreviewShown(op);
        lab::OpenReport(file, QStringLiteral("LABORATORY"), {c.Address1, c.RequestNum});
        if (ownConnection) report::shareThreadConnection(nullptr);
        lab::ShowReport(false, QStringLiteral("Laboratory Result"), false);
        op.clearRecords();
    }
}

void BM_ReportPreview_Demo(benchmark::State& state) { reportPreview(state, benchdb::demoFolder, false); }
void BM_ReportPreview_1M(benchmark::State& state) { reportPreview(state, benchdb::largeFolder, false); }
void BM_ReportPreviewOwnConnection_Demo(benchmark::State& state) { reportPreview(state, benchdb::demoFolder, true); }

// The process's resident memory (bytes).
double residentBytes() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : 0.0;
}

// Memory over the first 200 opens of the process: what the 10th open left
// against the 200th (the figure is the growth; time per open is beside it).
// Run it alone in a fresh process for each figure (--benchmark_filter=Memory):
// a repetition in the same process starts where the last one ended.
void BM_MemoryOver200Opens_Demo(benchmark::State& state) {
    ensureApplication();
    pointSettingsAt(benchdb::demoFolder());
    auto entry = std::static_pointer_cast<lab::clsResultEntry>(com::createObject(QStringLiteral("Sorvane.clsResultEntry")));
    ui::Operator op;
    op.setFailureHandler([&state](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    double after1 = 0, after10 = 0, after200 = 0;
    for (auto _ : state) {
        for (int i = 1; i <= 200; ++i) {
            openAndClose(op, QStringLiteral("frmWithCutOff"));
            entry->Show_ResultEntry(CutOffRequest, 0);
            op.clearRecords();
            if (i == 1) after1 = residentBytes();
            if (i == 10) after10 = residentBytes();
        }
        after200 = residentBytes();
    }
    state.counters["rss1_MB"] = after1 / 1e6;
    state.counters["rss10_MB"] = after10 / 1e6;
    state.counters["rss200_MB"] = after200 / 1e6;
    state.counters["growth_MB"] = (after200 - after10) / 1e6;
}

// First, so that the 10th open is the process's 10th.
BENCHMARK(BM_MemoryOver200Opens_Demo)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ShowResultEntry_Demo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowResultEntry_1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowResultEntry_1MStatistics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSignOffPrint_Demo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSignOffPrint_1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSignOffPrint_1MStatistics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportPreview_Demo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportPreview_1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportPreviewOwnConnection_Demo)->Unit(benchmark::kMillisecond);

}  // namespace

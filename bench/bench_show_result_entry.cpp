// Show_ResultEntry with the real cut-off form, on the
// demo database and on one with 1,000,000 more generated requests: opening a
// request (up to the form shown; the operator closes it at once), and a whole
// save (sample number and result typed, Save, the sign-off dialog, the
// report rendered into the preview). Neither may grow with the database.
#include "bench/support/bench_database.h"
#include "entry/dispatch_table.h"
#include "entry/loaders.h"
#include "entry/request_context.h"
#include "entry/result_entry.h"
#include "platform/com/registry.h"
#include "platform/settings/settings.h"
#include "platform/ui/operator.h"
#include "forms/numeric/cutoff/frm_with_cutoff.h"
#include "searchserver/search_server.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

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

void saveAndPrint(ui::Operator& op, const QString& formClass) {
    op.on(formClass).type(QStringLiteral("txtAccNum"), QStringLiteral("S-B-1"))
        .clickCell(QStringLiteral("grdEntry"), 1, 2)
        .keys(QStringLiteral("0.35"))
        .press(QStringLiteral("Enter"))
        .click(QStringLiteral("cmdSave"));
    op.on(QStringLiteral("frmMedTech")).close();
    op.on(QStringLiteral("frmReportViewer")).close();
}

void BM_ShowResultEntry_Demo(benchmark::State& state) { runRequest(state, benchdb::demoFolder, openAndClose); }
void BM_ShowResultEntry_1M(benchmark::State& state) { runRequest(state, benchdb::largeFolder, openAndClose); }
void BM_SaveSignOffPrint_Demo(benchmark::State& state) { runRequest(state, benchdb::demoFolder, saveAndPrint); }
void BM_SaveSignOffPrint_1M(benchmark::State& state) { runRequest(state, benchdb::largeFolder, saveAndPrint); }

BENCHMARK(BM_ShowResultEntry_Demo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowResultEntry_1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSignOffPrint_Demo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSignOffPrint_1M)->Unit(benchmark::kMillisecond);

}  // namespace

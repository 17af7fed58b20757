// Show_ResultEntry up to the form shown (offscreen; the operator closes it at
// once), on the demo database and on one with 100,000 generated requests:
// opening a request must not grow with the size of the database.
#include "bench/support/bench_database.h"
#include "entry/dispatch_table.h"
#include "entry/loaders.h"
#include "entry/request_context.h"
#include "entry/result_entry.h"
#include "platform/com/registry.h"
#include "platform/settings/settings.h"
#include "platform/ui/operator.h"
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
    static std::unique_ptr<QApplication> app;
    if (app) return;
    config = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/sorvane-bench-config-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_show_result_entry";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
    lab::registerEntryClasses();
    pelquin::registerSearchServerClasses();
}

void pointSettingsAt(const QString& folder) {
    const QString app = QString::fromLatin1(settings::Application);
    const QString section = QString::fromLatin1(settings::ConnectionSection);
    settings::SaveSetting(app, section, QString::fromLatin1(settings::ServerKey), folder);
    settings::SaveSetting(app, section, QString::fromLatin1(settings::UserKey), QString());
    settings::SaveSetting(app, section, QString::fromLatin1(settings::PasswordKey), QString());
}

void showRequest(benchmark::State& state, const std::function<QString()>& folder,
                 const std::function<QString()>& request) {
    ensureApplication();
    pointSettingsAt(folder());
    const QString requestNum = request();
    auto entry = std::static_pointer_cast<lab::clsResultEntry>(com::createObject(QStringLiteral("Sorvane.clsResultEntry")));

    // The form class this request opens, so the operator can close it.
    if (!lab::LoadPatientInformation(requestNum)) {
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
        op.on(choice->formClass).close();
        entry->Show_ResultEntry(requestNum, 0);
        op.clearRecords();
    }
    state.SetLabel(choice->formClass.toStdString());
}

void BM_ShowResultEntry_Demo(benchmark::State& state) {
    showRequest(state, benchdb::demoFolder, [] { return QStringLiteral("100020"); });
}
void BM_ShowResultEntry_100k(benchmark::State& state) {
    showRequest(state, benchdb::largeFolder, benchdb::largeRequest);
}

BENCHMARK(BM_ShowResultEntry_Demo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowResultEntry_100k)->Unit(benchmark::kMillisecond);

}  // namespace

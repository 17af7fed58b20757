/*
 * Gives each normal-values form test a fresh demo database and a report recorder, and drives the
 * form through the same result-entry class its users reach it by. SetUp points the saved
 * connection settings at the new database, which is how the entry code finds it. A test queues its
 * steps on op, then calls open(), and reads the database or lastReport() afterwards.
 */
#include "tests/numeric_normal_values/nv_form_fixture.h"

#include "dialogs/grid_entry.h"
#include "dialogs/instrument_search.h"
#include "dialogs/med_tech_dialog.h"
#include "dialogs/shared_instance.h"
#include "entry/request_context.h"
#include "entry/result_entry.h"
#include "forms/numeric/normal_values/frm_with_normal_values.h"
#include "platform/controls/flex_grid.h"
#include "platform/settings/settings.h"
#include "searchserver/search_server.h"
#include "tests/support/test_env.h"

#include <QDir>

namespace nvtest {

QString outputFolder(const QString& kind) {
    const QString path = testenv::binDir() + QStringLiteral("/") + kind + QStringLiteral("/normal_values");
    QDir().mkpath(path);
    return path;
}

void NormalValuesFormTest::SetUp() {
    // A static initialiser runs once per process, so the classes are registered for the first test
    // and not again for later ones.
    static const bool registered = [] {
        lab::registerEntryClasses();
        pelquin::registerSearchServerClasses();
        lab::registerNormalValuesForm();
        return true;
    }();
    (void)registered;
    db = std::make_unique<DemoDatabase>();
    settings::SaveSetting(settings::Application, settings::ConnectionSection, settings::ServerKey, db->folder());
    settings::SaveSetting(settings::Application, settings::ConnectionSection, settings::UserKey, QString());
    // These dialogs are shared instances; releasing them keeps one test's dialog from turning up
    // in the next.
    lab::releaseSharedDialog<lab::frmSearchInstrument>();
    lab::releaseSharedDialog<lab::frmMedTech>();
    report::recorder::start(testenv::freshDir(QStringLiteral("recorded")));  // this process's own
    report::recorder::clear();
}

void NormalValuesFormTest::TearDown() {
    report::recorder::stop();
    db->close();
}

// The modes must be set before Show_ResultEntry, which opens the form with them. The employee name
// stays the same whatever code is passed.
void NormalValuesFormTest::open(const QString& request, int16_t intResult, const Modes& modes) {
    auto entry = std::make_shared<lab::clsResultEntry>();
    bool clerk = modes.clerk, verify = modes.verify, edit = modes.edit;
    int16_t entryMode = modes.entryMode;
    QString employee = modes.employee, name = QStringLiteral("LIM, GRACE ANN");
    entry->put_Clerk(clerk);
    entry->put_VerifyMode(verify);
    entry->put_EditMode(edit);
    entry->put_EntryMode(entryMode);
    entry->put_EmployeeCode(employee);
    entry->put_EmployeeName(name);
    entry->Show_ResultEntry(request, intResult);
}

// Queues visits only, so it has to be called before open().
void NormalValuesFormTest::signOffAndClosePreview() {
    op.on(QStringLiteral("frmMedTech")).click(QStringLiteral("cmdFinish"), 1);
    op.on(QStringLiteral("frmReportViewer")).close();
}

// ASSERT cannot be used in a function that returns a value, so an empty list records a failure and
// yields an empty report.
report::RecordedReport NormalValuesFormTest::lastReport() const {
    const auto all = report::recorder::reports();
    if (all.isEmpty()) {
        ADD_FAILURE() << "no report was shown";
        return {};
    }
    return all.back();
}

lab::frmWithNormalValues& nvForm(ui::Form& f) { return dynamic_cast<lab::frmWithNormalValues&>(f); }

lab::grdEntry& gridOf(ui::Form& f) { return *nvForm(f).grid(); }

// Row and column are captured by value because the click happens when the visit runs, after this
// call has returned.
ui::Visit& clickCell(ui::Visit& v, int row, int col) {
    return v.run([row, col](ui::Form& f) {
        gridOf(f).innerGrid()->operatorAction(QStringLiteral("clickCell"), row, col);
    });
}

QString cell(ui::Form& f, int row, int col) { return gridOf(f).TextMatrix(row, col); }

}  // namespace nvtest

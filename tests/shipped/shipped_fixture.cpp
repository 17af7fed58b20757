/*
 * Makes one demo database, lists the ways into its forms as Opening values, and drives one of them
 * from the first window to the last. openings() reads the requests and lets the dispatch table
 * name each form; open() queues the user's steps on an operator first and only then asks for the
 * form. The database folder is shared by every suite in the process and is made on first need.
 */
#include "tests/shipped/shipped_fixture.h"

#include "database/lab_database.h"
#include "entry/dispatch_table.h"
#include "entry/form_registry.h"
#include "forms/pathology/bethesda/frm_bethesda.h"
#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/com/registry.h"
#include "platform/settings/settings.h"
#include "platform/ui/operator.h"
#include "platform/vb/conversions.h"
#include "server/sorvane_server.h"
#include "tests/support/open_by_name.h"
#include "tests/support/test_env.h"

namespace shipped {

namespace {

// Built on first use, so it is ready while gtest is still collecting test parameters. An empty
// value means that no database folder has been chosen yet.
QString& folder() {
    static QString f;
    return f;
}

void saveSetting(const char* key, const QString& value) {
    settings::SaveSetting(QString::fromLatin1(settings::Application),
                          QString::fromLatin1(settings::ConnectionSection), QString::fromLatin1(key), value);
}

}  // namespace

// Request 100001 on frmStone without a chooser would read "100001 frmStone"; with choice 1 the
// text goes on with " choice 1 " and the chosen class. The suites turn the spaces into underscores
// for test names, which gtest requires to be unique within a suite.
QString Opening::label() const {
    return choice < 0 ? request + QStringLiteral(" ") + formClass
                      : request + QStringLiteral(" ") + formClass + QStringLiteral(" choice ") +
                            QString::number(choice) + QStringLiteral(" ") + chosenClass;
}

void ShippedServer::SetUpTestSuite() {
    if (!folder().isEmpty()) return;
    folder() = testenv::freshDir(QStringLiteral("shipped"));
    labdb::createDatabase(folder(), true);
    saveSetting(settings::ServerKey, folder());
    saveSetting(settings::UserKey, QString());
    saveSetting(settings::PasswordKey, QString());
    sorvane_register_server();
    pelquin_register_server();
}

std::vector<Opening> ShippedServer::openings() {
    // gtest evaluates ValuesIn(openings()) while it registers tests, before any suite's set-up has
    // run, so the database has to be made from here.
    SetUpTestSuite();
    ado::Connection conn;
    conn.Open(labdb::connectionString(folder()));
    // The dispatch's demo requests: one per pair of format codes.
    auto rs = conn.Execute(QStringLiteral(
        "SELECT r.RequestNum, e.FormType, e.ValueType FROM tbLabRequest r "
        "JOIN Build_File..tbCoLabExam e ON e.Code = r.ExamCode "
        "WHERE r.RequestNum BETWEEN '100001' AND '100099' ORDER BY r.RequestNum"));
    std::vector<Opening> out;
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString request = vb::CStr(rs->Fields(QStringLiteral("RequestNum")));
        const auto form = lab::chooseForm(vb::CStr(rs->Fields(QStringLiteral("FormType"))),
                                          vb::CStr(rs->Fields(QStringLiteral("ValueType"))));
        if (!form) continue;  // "Exam not yet formatted."
        const QString& cls = form->formClass;
        if (cls == QLatin1String("frmBethesda")) {
            // One chooser request becomes two openings. The index stored here is the optChoice
            // button that open() clicks, so 0 must stay paired with "P" and 1 with "H".
            for (int choice : {0, 1}) {
                const QString chosen = lab::chosenFormClass(choice == 0 ? QStringLiteral("P") : QStringLiteral("H"));
                out.push_back({request, cls, choice, chosen});
            }
        } else {
            out.push_back({request, cls, -1, QString()});
        }
    }
    conn.Close();
    for (const auto& [cls, request] : kOpenedByName) out.push_back({request, cls, -1, QString()});
    return out;
}

namespace {

// Decides by class alone: a class listed in kOpenedByName goes by name for whatever request it
// comes with.
bool openedByName(const QString& formClass) {
    for (const auto& entry : kOpenedByName)
        if (entry.first == formClass) return true;
    return false;
}

}  // namespace

QStringList ShippedServer::open(const Opening& o, const std::function<void(ui::Form&)>& check) {
    return open(o, [&check](ui::Visit& v) { v.run(check); }, [](ui::Visit&) {});
}

QStringList ShippedServer::open(const Opening& o, const std::function<void(ui::Visit&)>& onForm,
                                const std::function<void(ui::Visit&)>& onChooser) {
    // The steps must be queued before the form is asked for: the call that shows it returns once
    // the windows have closed, too late to type or click.
    ui::Operator op;
    // A message box on the way (a reagent to choose ...) takes its default button;
    // anything else that goes wrong is the test's failure.
    op.setFailureHandler([](const QString& m) {
        // Matches the start of the operator's own message, so a change in that wording would turn
        // each unanswered box into a test failure.
        if (!m.startsWith(QStringLiteral("a message box came up with no answer queued"))) ADD_FAILURE() << m.toStdString();
    });
    if (o.choice < 0) {
        ui::Visit& form = op.on(o.formClass);
        onForm(form);
        form.close();
    } else {
        ui::Visit& chooser = op.on(o.formClass);
        onChooser(chooser);
        // The option is picked before cmdUse is pressed, and the steps for the chosen form are
        // queued under its own class, apart from the chooser's.
        chooser.click(QStringLiteral("optChoice"), o.choice).click(QStringLiteral("cmdUse"));
        ui::Visit& form = op.on(o.chosenClass);
        onForm(form);
        form.close();
    }
    com::DispatchPtr entry = com::createObject(QStringLiteral("Sorvane.clsResultEntry"));
    entry->put(QStringLiteral("EmployeeCode"), vb::Variant(QStringLiteral("MT001")));
    entry->put(QStringLiteral("EmployeeName"), vb::Variant(QStringLiteral("LIM, GRACE ANN")));
    if (openedByName(o.formClass)) {
        formtest::openFormByName(o.formClass, o.request);
    } else {
        com::Args args{vb::Variant(o.request), vb::Variant(QStringLiteral("0"))};
        entry->invoke(QStringLiteral("Show_ResultEntry"), args);
    }
    // With a chooser the list holds more than the form under test, so callers look at its last
    // entry.
    QStringList shown;
    for (const ui::ShownForm& s : op.shownForms()) shown << s.name;
    return shown;
}

}  // namespace shipped

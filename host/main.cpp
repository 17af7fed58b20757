// sorvane-host: plays the hospital's laboratory module. It creates the
// result-entry object by its ProgID, tells it who works and in which mode,
// and opens one request (or a list of requests to choose from).
#include "host/demo_setup.h"
#include "host/host_options.h"
#include "host/open_request.h"
#include "host/request_list_form.h"
#include "host/window_system.h"
#include "platform/ado/connection.h"
#include "platform/com/registry.h"
#include "platform/settings/settings.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "server/sorvane_server.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <cstdio>
#include <optional>

namespace {

// Writes to stderr, apart from the help and set-up texts on stdout. The text goes in as an
// argument to %s, so a percent sign in it is printed as it stands.
void printError(const QString& text) {
    std::fprintf(stderr, "sorvane-host: %s\n", text.toLocal8Bit().constData());
}

// Stores under the same application and section that main reads ServerKey back from.
void saveSetting(const char* key, const QString& value) {
    settings::SaveSetting(QString::fromLatin1(settings::Application),
                          QString::fromLatin1(settings::ConnectionSection), QString::fromLatin1(key), value);
}

// An error from any step here leaves as an exception, which main turns into exit status 1.
int runSetup(const host::HostOptions& o) {
    // The folder is stored as an absolute path because a later run may start from another
    // directory: "demo/../lab" given in /srv becomes /srv/lab.
    const QString folder =
        QDir::cleanPath(QFileInfo(o.setupFolder.isEmpty() ? host::defaultDataFolder() : o.setupFolder).absoluteFilePath());
    // The database comes before the settings: if this throws, the settings still name whatever
    // they named before.
    const host::DemoState state = host::prepareDemoDatabase(folder);
    saveSetting(settings::ServerKey, folder);
    // User and password are emptied, so that values kept from an earlier database are not used
    // with this one.
    saveSetting(settings::UserKey, QString());
    saveSetting(settings::PasswordKey, QString());
    // The chosen text is the printf format below, so each variant must hold exactly one %s. This
    // first one stands for any state the three tests do not name.
    const char* what = "Using the demo database in %s\n";
    if (state == host::DemoState::Created) what = "Created the demo database in %s\n";
    if (state == host::DemoState::Rebuilt) what = "Made the demo database in %s anew (the database scripts changed)\n";
    if (state == host::DemoState::Foreign) what = "Using the database in %s as it is\n";
    std::printf(what, QDir::toNativeSeparators(folder).toLocal8Bit().constData());
    std::printf("Settings written to %s\n",
                QDir::toNativeSeparators(settings::settingsFilePath()).toLocal8Bit().constData());
    return 0;
}

// Sets what stays the same for the whole run. The result number and the form's position are not
// set here: openRequest passes them as arguments of Show_ResultEntry.
void setProperties(com::Dispatch& entry, const host::HostOptions& o) {
    entry.put(QStringLiteral("EmployeeCode"), vb::Variant(o.employeeCode));
    entry.put(QStringLiteral("EmployeeName"), vb::Variant(o.employeeName));
    entry.put(QStringLiteral("Clerk"), vb::Variant(o.clerk));
    entry.put(QStringLiteral("VerifyMode"), vb::Variant(o.verifyMode));
    // Only a starting value: openRequest puts EditMode again for each request, true also when that
    // request has a saved result.
    entry.put(QStringLiteral("EditMode"), vb::Variant(o.editMode));
    entry.put(QStringLiteral("EntryMode"), vb::Variant(o.entryMode));
}

// Returns once the result form has closed. If openRequest throws, Close is skipped and the shared
// pointer lets go of the connection as the error passes on to main.
int runRequest(com::Dispatch& entry, const host::HostOptions& o) {
    const auto connection = host::openHostConnection();
    host::openRequest(entry, *connection, o, o.requestNum);
    connection->Close();
    return 0;
}

}  // namespace

// Exit status: 0 when done, 1 when the set-up, the display or the run fails, 2 when the command
// line is refused.
int main(int argc, char** argv) {
    settings::keepSecretsOutOfCoreDumps();  // the process will hold the database password
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QString problem;
    const auto options = host::parseOptions(arguments, problem);
    if (!options) {
        printError(problem + QStringLiteral(" (see --help)"));
        return 2;
    }
    if (options->help) {
        std::printf("%s", host::usageText().toLocal8Bit().constData());
        return 0;
    }
    if (options->setup) {
        // No window: the set-up runs where there is no display too.
        QCoreApplication app(argc, argv);
        try {
            return runSetup(*options);
        } catch (const vb::Error& e) {
            printError(QStringLiteral("set-up failed: error %1: %2").arg(e.number()).arg(e.description()));
            return 1;
        }
    }

    // A display still starting is waited for; one that never answers is said
    // in plain words (Qt would abort).
    host::waitForDisplay(host::DisplayWaitMs);
    // Declared outside the block so that the application outlives the message guard, and is
    // destroyed after the entry object and the list made below.
    std::optional<QApplication> app;
    {
        host::WindowSystemStart start;
        app.emplace(argc, argv);
    }
    // The screens are known only once the application exists, so the position is checked here and
    // not while parsing. At 15 twips a pixel, --top 3000 means pixel row 200.
    QList<QRect> screens;
    for (const QScreen* s : QGuiApplication::screens()) screens << s->geometry();
    problem = host::checkPosition(*options, screens);
    if (!problem.isEmpty()) {
        printError(problem + QStringLiteral(" (see --help)"));
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("sorvane-host"));
    ui::setAppTitle(QStringLiteral("Laboratory Result Entry"));

    try {

        // An empty server setting counts as not configured; runSetup is what fills it.
        if (settings::GetSetting(QString::fromLatin1(settings::Application),
                                 QString::fromLatin1(settings::ConnectionSection),
                                 QString::fromLatin1(settings::ServerKey))
                .isEmpty()) {
            printError(QStringLiteral("no database is configured; run \"sorvane-host --setup\" first"));
            return 1;
        }

        // Registration comes before any createObject call, here and in openHostConnection, since
        // both ask for a class by its ProgID.
        sorvane_register_server();
        pelquin_register_server();
        com::DispatchPtr entry = com::createObject(QStringLiteral("Sorvane.clsResultEntry"));
        setProperties(*entry, *options);

        if (!options->requestNum.isEmpty()) return runRequest(*entry, *options);

        // The list shares the entry object prepared above and keeps a reference to the options,
        // which must outlive it. Show is modal, so the process ends when the list closes.
        auto list = std::make_shared<host::frmRequestList>(entry, *options);
        list->Show(ui::vbModal);
        return 0;
    } catch (const vb::Error& e) {
        // vb::Error has its own handler ahead of the general one, so that the error number reaches
        // the message.
        printError(QStringLiteral("error %1: %2").arg(e.number()).arg(e.description()));
        return 1;
    } catch (const std::exception& e) {
        printError(QString::fromLocal8Bit(e.what()));
        return 1;
    }
}

#pragma once
// The host's command line: who works, in which mode, and which request.
#include <QString>
#include <QStringList>
#include <optional>

namespace host {

struct HostOptions {
    QString employeeCode;
    QString employeeName;
    bool clerk = false;
    bool verifyMode = false;
    bool editMode = false;
    QString entryMode = QStringLiteral("0");
    QString intResult = QStringLiteral("0");
    QString top;   // empty: the server's default
    QString left;  // empty: the server's default
    QString requestNum;  // empty: choose from the list of requests
    bool help = false;
    bool setup = false;
    QString setupFolder;  // empty: the per-user demo folder
};

// Parses the arguments after the program name; a problem gives the error text.
std::optional<HostOptions> parseOptions(const QStringList& args, QString& error);

QString usageText();

// $XDG_DATA_HOME/sorvane/demo (~/.local/share/sorvane/demo).
QString defaultDataFolder();

}  // namespace host

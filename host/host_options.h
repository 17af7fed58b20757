#pragma once
// The host's command line: who works, in which mode, and which request.
#include <QList>
#include <QRect>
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

// The form's position when --top or --left is left out (twips).
inline constexpr int DefaultTop = 2350;
inline constexpr int DefaultLeft = 100;

// Parses the arguments after the program name; a problem gives the error text,
// which names the option and what it takes.
std::optional<HostOptions> parseOptions(const QStringList& args, QString& error);

// Whether the form's top-left corner (--top and --left, 15 twips a pixel) is
// on one of the screens (their rectangles in pixels); empty when it is, else
// the error text.
QString checkPosition(const HostOptions& options, const QList<QRect>& screens);

QString usageText();

// $XDG_DATA_HOME/sorvane/demo (~/.local/share/sorvane/demo).
QString defaultDataFolder();

}  // namespace host

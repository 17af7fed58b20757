/*
 * Turns the host's command line into a HostOptions value and words the messages for mistakes in
 * it. parseOptions reads the arguments left to right, then passes the finished options through
 * checkValues, so defaults and given values meet the same range check. checkPosition is a
 * separate, later step: it needs the screen rectangles and relies on numbers that parseOptions has
 * accepted. Mistakes come back as text, and an empty text means there is none.
 */
#include "host/host_options.h"

#include <QDir>
#include <QStandardPaths>

namespace host {

// The %1 in the --setup lines is filled with the default folder in the platform's own separators.
// Another % followed by a digit in this text would be taken as a place marker too.
QString usageText() {
    return QStringLiteral(
        "Usage: sorvane-host [options] [REQUEST_NUMBER]\n"
        "       sorvane-host --setup [DATA_FOLDER]\n"
        "\n"
        "Opens the result entry of one laboratory request, as the laboratory module\n"
        "does; without a request number it lists the requests to choose from.\n"
        "\n"
        "Options:\n"
        "  --employee-code CODE   the user's employee code (EmployeeCode)\n"
        "  --employee-name NAME   the user's name (EmployeeName)\n"
        "  --clerk                the user is a clerk: save only, no verification\n"
        "  --verify-mode          open in verify mode (VerifyMode)\n"
        "  --edit-mode            open in edit mode (EditMode); a request with a saved\n"
        "                         result always opens in it\n"
        "  --entry-mode N         the entry mode (EntryMode), default 0\n"
        "  --int-result N         the sub-format passed with the request, default 0\n"
        "  --top TWIPS            the form's top, default 2350\n"
        "  --left TWIPS           the form's left, default 100 (whole numbers; the form's\n"
        "                         corner must be on a screen)\n"
        "  --setup [DATA_FOLDER]  create the demo database (default %1)\n"
        "                         and point the settings store at it, then exit\n"
        "  --help                 show this text\n"
        "\n"
        "Exit status: 0 when the request was shown and closed, 1 when the server\n"
        "reported an error (its number and description are printed), 2 for a\n"
        "mistake on the command line.\n")
        .arg(QDir::toNativeSeparators(defaultDataFolder()));
}

// Only composes the path; nothing here creates the folder.
QString defaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/sorvane/demo");
}

namespace {

// 1440 twips to the inch at 96 pixels to the inch gives 15.
constexpr int TwipsPerPixel = 15;

// The server takes these values as Integers (16 bits).
bool isInteger(const QString& text) {
    // Text that is no number, the empty text included, leaves ok false. "40000" parses but fails
    // the range, while " 12 " passes because blanks are trimmed.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && v >= -32768 && v <= 32767;
}

// A value the server would not take, named with its option. An empty
// --top or --left is the server's default.
QString checkValues(const HostOptions& o) {
    // The value members are references into o, so the table must not outlive the call.
    const struct {
        const char* option;
        const QString& value;
        bool mayBeEmpty;
        const char* takes;
    } values[] = {
        {"--entry-mode", o.entryMode, false, "a whole number from -32768 to 32767"},
        {"--int-result", o.intResult, false, "a whole number from -32768 to 32767"},
        {"--top", o.top, true, "a whole number of twips from -32768 to 32767"},
        {"--left", o.left, true, "a whole number of twips from -32768 to 32767"},
    };
    // Stops at the first bad value in table order. The three texts go into one arg call, so a "%1"
    // typed by the user is shown as typed and not replaced.
    for (const auto& v : values)
        if (!(v.mayBeEmpty && v.value.isEmpty()) && !isInteger(v.value))
            return QStringLiteral("%1 takes %2 (got \"%3\")").arg(QLatin1String(v.option), QLatin1String(v.takes), v.value);
    return {};
}

}  // namespace

// Returns an empty text when the form's corner lies on one of the screens, otherwise a message
// listing the twips each screen covers. Precondition: non-empty top and left have passed
// checkValues, because toInt is read here without its success flag and would turn other text into
// 0.
QString checkPosition(const HostOptions& o, const QList<QRect>& screens) {
    // With neither option given there is no position to check; with one given, the other takes its
    // default, as both are needed for a corner.
    if (o.top.isEmpty() && o.left.isEmpty()) return {};
    const int top = o.top.isEmpty() ? DefaultTop : o.top.trimmed().toInt();
    const int left = o.left.isEmpty() ? DefaultLeft : o.left.trimmed().toInt();
    const QPoint corner(left / TwipsPerPixel, top / TwipsPerPixel);
    QStringList where;
    for (const QRect& s : screens) {
        // QRect's right and bottom are the last pixel inside, hence the + 1 and - 1 in the
        // message: a screen 1920 pixels wide from 0 has right 1919 and reads "left 0 to 28799",
        // and 28799 / 15 is still pixel 1919.
        if (s.contains(corner)) return {};
        where << QStringLiteral("left %1 to %2, top %3 to %4")
                     .arg(s.left() * TwipsPerPixel)
                     .arg((s.right() + 1) * TwipsPerPixel - 1)
                     .arg(s.top() * TwipsPerPixel)
                     .arg((s.bottom() + 1) * TwipsPerPixel - 1);
    }
    return QStringLiteral("--top %1 --left %2 places the form off every screen (%3 twips)")
        .arg(top)
        .arg(left)
        .arg(where.isEmpty() ? QStringLiteral("there is no screen") : where.join(QStringLiteral("; ")));
}

// Gives nothing and sets error on the first mistake; on success error is left empty.
std::optional<HostOptions> parseOptions(const QStringList& args, QString& error) {
    HostOptions o;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString name = args[i];
        QString inlineValue;
        bool hasInline = false;
        if (name.startsWith(QLatin1String("--")) && name.contains(QLatin1Char('='))) {
            // Only the first "=" splits, so "--employee-name=A=B" gives the value "A=B".
            inlineValue = name.section(QLatin1Char('='), 1);
            name = name.section(QLatin1Char('='), 0, 0);
            hasInline = true;
        }
        // Takes the inline value or else the next argument, moving i past it so the loop doesn't
        // read it again. The next argument is taken even when it starts with a dash, which lets
        // "--left -200" work.
        auto value = [&](QString& into) {
            if (hasInline) {
                into = inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                error = name + QStringLiteral(" needs a value");
                return false;
            }
            into = args[++i];
            return true;
        };
        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            o.help = true;
        } else if (name == QLatin1String("--setup")) {
            o.setup = true;
            // The folder is optional, so a following argument that starts with "--" is left for
            // the loop as an option of its own.
            if (hasInline)
                o.setupFolder = inlineValue;
            else if (i + 1 < args.size() && !args[i + 1].startsWith(QLatin1String("--")))
                o.setupFolder = args[++i];
        } else if (name == QLatin1String("--clerk")) {
            o.clerk = true;
        } else if (name == QLatin1String("--verify-mode")) {
            o.verifyMode = true;
        } else if (name == QLatin1String("--edit-mode")) {
            o.editMode = true;
        } else if (name == QLatin1String("--employee-code")) {
            if (!value(o.employeeCode)) return std::nullopt;
        } else if (name == QLatin1String("--employee-name")) {
            if (!value(o.employeeName)) return std::nullopt;
        } else if (name == QLatin1String("--entry-mode")) {
            if (!value(o.entryMode)) return std::nullopt;
        } else if (name == QLatin1String("--int-result")) {
            if (!value(o.intResult)) return std::nullopt;
        } else if (name == QLatin1String("--top")) {
            if (!value(o.top)) return std::nullopt;
        } else if (name == QLatin1String("--left")) {
            // A lone "-" is not an option and falls through to the positional arguments.
            if (!value(o.left)) return std::nullopt;
        } else if (name.startsWith(QLatin1String("-")) && name.size() > 1) {
            error = QStringLiteral("unknown option ") + name;
            return std::nullopt;
        } else {
            positional << args[i];
        }
    }
    if (positional.size() > 1) {
        error = QStringLiteral("only one request number, please (got %1)").arg(positional.join(QLatin1Char(' ')));
        return std::nullopt;
    }
    if (!positional.isEmpty()) o.requestNum = positional.first();
    error = checkValues(o);
    if (!error.isEmpty()) return std::nullopt;
    return o;
}

}  // namespace host

/*
 * Helps the host through the opening of its window system. Before QApplication is built,
 * waitForDisplay polls the socket of a local X display until it accepts a connection or the time
 * is up, and reports nothing either way. A WindowSystemStart then spans the construction, with
 * plainFatal turning Qt's fatal message into a plain one and exit status 1. The replaced handler
 * sits in one shared variable, so these guards must not be nested: plainFatal would then call
 * itself.
 */
#include "host/window_system.h"

#include <QRegularExpression>
#include <QThread>
#include <QtGlobal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace host {

namespace {

// Whether something listens on a local X display's socket (its file, or the
// abstract one of the same name).
bool answers(int display) {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(display);
    for (const bool abstract : {false, true}) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return true;  // cannot tell
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // An abstract name starts with a zero byte, left by the zeroed struct, so the path is
        // copied one byte further on. For display 0 the path has 17 bytes, and the abstract name
        // counts 18.
        std::memcpy(address.sun_path + (abstract ? 1 : 0), path.c_str(), path.size());
        const socklen_t size =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 1 : 0));
        const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0;
        ::close(fd);
        if (connected) return true;
    }
    return false;
}

bool usesX() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // A platform named outright decides alone, so "offscreen" never waits.
    if (!platform.isEmpty()) return platform.startsWith(QLatin1String("xcb"));
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QtMessageHandler previousHandler = nullptr;

void plainFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (previousHandler) previousHandler(type, context, message);
        return;
    }
    const QString display = qEnvironmentVariable("DISPLAY");
    std::fprintf(stderr, "%s\nsorvane-host: no window can be opened: %s; run the host in a desktop session "
                         "(or with QT_QPA_PLATFORM=offscreen, where no one sees its windows)\n",
                 message.toLocal8Bit().constData(),
                 display.isEmpty() ? "no display is set (DISPLAY)"
                                   : QStringLiteral("the display %1 does not answer").arg(display).toLocal8Bit().constData());
    std::fflush(stderr);
    // Leaves without returning to Qt, which would abort. _Exit runs no destructors or exit
    // handlers.
    std::_Exit(1);
}

}  // namespace

void waitForDisplay(int waitMs) {
    if (!usesX()) return;
    // ":0", ":0.0", "unix:1": a display of this machine; anything else Qt reaches on its own.
    static const QRegularExpression local(QStringLiteral("^(?:unix)?:(\\d+)(?:\\.\\d+)?$"));
    // An unset DISPLAY does not match either, so there is no wait for it.
    const QRegularExpressionMatch m = local.match(qEnvironmentVariable("DISPLAY"));
    if (!m.hasMatch()) return;
    const int display = m.captured(1).toInt();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (!answers(display) && std::chrono::steady_clock::now() < until) QThread::msleep(50);
}

WindowSystemStart::WindowSystemStart() { previousHandler = qInstallMessageHandler(plainFatal); }

WindowSystemStart::~WindowSystemStart() { qInstallMessageHandler(previousHandler); }

}  // namespace host

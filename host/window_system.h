#pragma once
// The window system the host's first window needs, made sure of before the
// application object is made: Qt ends a process that cannot reach it with an
// abort, which looks like a crash of ours.
#include <QString>

namespace host {

// How long the host waits for an X display that is still starting (a
// session, or a virtual display started beside the host, on a loaded machine).
inline constexpr int DisplayWaitMs = 5000;

// Waits up to `waitMs` until the local X display that DISPLAY names takes a
// connection, when Qt will use X (QT_QPA_PLATFORM unset or "xcb", no
// Wayland); returns at once otherwise (a remote display is Qt's to reach).
void waitForDisplay(int waitMs);

// While it lives, Qt's fatal failure to start its window system ends the
// process with exit code 1 and a message in plain words, not with an abort.
class WindowSystemStart {
public:
    WindowSystemStart();
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;
};

}  // namespace host

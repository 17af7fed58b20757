#include "platform/ui/detail/activation.h"

#include <QApplication>
#include <QWindow>

namespace ui::detail {

bool isActive(const QWidget* window) { return window && QApplication::activeWindow() == window; }

void requestActivation(QWidget* window) {
    if (!window || !window->isVisible()) return;
    window->activateWindow();
    if (isActive(window)) return;
    // The platform already takes it for active and will say nothing more.
    QWindow* handle = window->windowHandle();
    if (handle && QGuiApplication::focusWindow() == handle) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(window);
        QT_WARNING_POP
    }
}

}  // namespace ui::detail

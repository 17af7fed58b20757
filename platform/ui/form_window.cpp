/*
 * Passes the Qt events of a form's top-level window on to the form through FormAccess, each call
 * wrapped in guarded. Resize, mouse and activation events go to QWidget first, then to the form; a
 * close is refused here and left to the form. Nothing is forwarded while form_ is null.
 */
#include "platform/ui/detail/form_window.h"

#include "platform/ui/boundary.h"
#include "platform/ui/detail/access.h"
#include "platform/ui/form.h"

#include <QCloseEvent>

namespace ui::detail {

FormWindow::FormWindow(Form* form) : QWidget(nullptr, Qt::Window), form_(form) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The form decides (QueryUnload, Unload) and hides itself.
    e->ignore();
    if (form_) {
        Form* f = form_;
        guarded([f] { FormAccess::closeBox(*f); });
    }
}

void FormWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (form_ && form_->isLoaded()) {
        Form* f = form_;
        guarded([f] { FormAccess::resized(*f); });
    }
}

void FormWindow::mouseReleaseEvent(QMouseEvent* e) {
    QWidget::mouseReleaseEvent(e);
    if (form_ && rect().contains(e->position().toPoint())) {
        Form* f = form_;
        guarded([f] { FormAccess::clicked(*f); });
    }
}

bool FormWindow::event(QEvent* e) {
    // Activation before the load has finished takes the plain path below, so the form isn't told
    // of it.
    if (e->type() == QEvent::WindowActivate && form_ && form_->isLoaded()) {
        Form* f = form_;
        const bool r = QWidget::event(e);
        guarded([f] { FormAccess::activated(*f); });
        return r;
    }
    return QWidget::event(e);
}

}  // namespace ui::detail

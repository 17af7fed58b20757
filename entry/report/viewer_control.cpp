#include "entry/report/viewer_control.h"

#include "platform/ui/boundary.h"

namespace lab {

ViewerControl::ViewerControl() : Control(QStringLiteral("CRViewer")) {
    viewer_ = new report::ReportViewer;
    attach(viewer_);
    QObject::connect(viewer_, &report::ReportViewer::printButtonClicked, viewer_, [this](bool* useDefault) {
        // A user action: an error of the handler is shown, never thrown into Qt.
        bool keep = *useDefault;
        if (!ui::guarded([&] { PrintButtonClicked(keep); })) keep = false;
        *useDefault = keep;
    });
}

}  // namespace lab

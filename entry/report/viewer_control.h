#pragma once
// The viewer control on frmReportViewer: the report viewer widget as a
// control of the form layer, raising PrintButtonClicked (the viewer's event
// 9) when the user presses its Print button.
#include "platform/report/report_viewer.h"
#include "platform/ui/control.h"

namespace lab {

class ViewerControl : public ui::Control {
public:
    ViewerControl();

    report::ReportViewer& viewer() const { return *viewer_; }

    // UseDefault: left True, the viewer prints by itself after the handler.
    ui::Event<bool&> PrintButtonClicked;

private:
    report::ReportViewer* viewer_ = nullptr;
};

}  // namespace lab

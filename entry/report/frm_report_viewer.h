#pragma once
// The report preview window: caption "View Report" until the caller sets
// its own, maximized, sizable, one viewer control crViewer1 filling it.
// Escape closes it; the viewer's Print prints and closes it; unloading
// releases the thread's current report.
#include "entry/report/viewer_control.h"
#include "platform/ui/form.h"

namespace lab {

class frmReportViewer : public ui::Form {
public:
    frmReportViewer();

    // Write-only, as the callers use them (every caller passes False).
    void setShowGroupTree(bool on);
    void setDirectPrint(bool on) { directPrint_ = on; }

    // The viewer's Print button pressed, as a user presses it (tests drive
    // the window with it from a scripted operator's run step).
    void pressPrintButton();
    // The text of the report on show (empty before it is viewed).
    QString shownText() const;

    ViewerControl* crViewer1 = nullptr;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyDown(int16_t& KeyCode, int16_t& Shift) override;
    void Form_Unload(int16_t& Cancel) override;

private:
    void crViewer1_PrintButtonClicked(bool& UseDefault);
    bool showGroupTree_ = false;
    bool directPrint_ = false;
};

}  // namespace lab

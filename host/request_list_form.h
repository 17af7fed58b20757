#pragma once
// The host's list of laboratory requests: pick one and open its result
// entry; the list stays for the next one.
#include "platform/com/dispatch.h"
#include "platform/ui/form.h"

#include <memory>

namespace ado {
class Connection;
}
class QTimer;
namespace ui {
class CommandButton;
class FlexGrid;
class Label;
class TextBox;
}  // namespace ui

namespace host {

struct HostOptions;

class frmRequestList : public ui::Form {
public:
    frmRequestList(com::DispatchPtr entry, const HostOptions& options);
    ~frmRequestList() override;

    // Opens the result entry of the selected request (errors are shown; the list stays).
    void openSelected();
    int listedRequests() const;
    // True while the list waits for the typing to stop before it searches.
    bool searchPending() const;

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void refresh();
    ado::Connection& connection();

    com::DispatchPtr entry_;
    const HostOptions& options_;
    std::shared_ptr<ado::Connection> connection_;
    ui::Label* lblTitle = nullptr;
    ui::Label* lblUser = nullptr;
    ui::Label* lblSearch = nullptr;
    ui::TextBox* txtSearch = nullptr;
    ui::FlexGrid* grdRequests = nullptr;
    ui::Label* lblCount = nullptr;
    ui::CommandButton* cmdOpen = nullptr;
    ui::CommandButton* cmdRefresh = nullptr;
    ui::CommandButton* cmdClose = nullptr;
    QTimer* searchTimer_ = nullptr;
};

}  // namespace host

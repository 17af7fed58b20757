/*
 * Lists laboratory requests in a grid, narrows them by a search text and opens the result entry of
 * the selected one. Typing restarts a timer; when it runs out, or at once on Enter or Refresh,
 * refresh() runs the search and refills the grid. The grid is the only store of the result:
 * openSelected and listedRequests read the request number back from column 0, where an empty text
 * means no request. After a result form closes, the list is searched again. One connection, opened
 * on first use, serves both the list and the patient header.
 */
#include "host/request_list_form.h"

#include "host/host_options.h"
#include "host/open_request.h"
#include "host/request_search.h"
#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/controls/flex_grid.h"
#include "platform/ui/boundary.h"
#include "platform/ui/command_button.h"
#include "platform/ui/label.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

#include <QTimer>
#include <algorithm>

namespace host {

namespace {

constexpr int Margin = 120;
// How long the list waits after the last keystroke before it searches, so
// that typing a request number runs one search, not one a key.
constexpr int SearchDelayMs = 150;

// Null and Empty give a blank cell; CStr would raise an error on Null. Pass `date` for a column
// that holds a time stamp.
QString cellText(const vb::Variant& v, bool date = false) {
    if (v.isNull() || v.isEmpty()) return QString();
    return date ? vb::Format(v, QStringLiteral("mm/dd/yyyy HH:mm AM/PM")) : vb::CStr(v);
}

}  // namespace

// `options` is kept by reference and must outlive the form. The constructor touches no database;
// the first query runs in Form_Load.
frmRequestList::frmRequestList(com::DispatchPtr entry, const HostOptions& options)
    : ui::Form(QStringLiteral("frmRequestList")), entry_(std::move(entry)), options_(options) {
    setCaption(QStringLiteral("Laboratory Result Entry - Requests"));
    setStartUpPosition(ui::vbStartUpScreen);
    setClientSize(13800, 7200);

    lblTitle = add<ui::Label>(QStringLiteral("lblTitle"), Margin, 120, 9000, 360);
    lblTitle->setCaption(QStringLiteral("Laboratory requests"));
    lblTitle->setFontSize(12);
    lblTitle->setFontBold(true);

    lblUser = add<ui::Label>(QStringLiteral("lblUser"), Margin, 510, 12000, 255);
    // The name is preferred, then the code, then a placeholder. A clerk in verify mode reads
    // "clerk, verify mode".
    QString who = options_.employeeName.isEmpty() ? options_.employeeCode : options_.employeeName;
    if (who.isEmpty()) who = QStringLiteral("(no user given)");
    QStringList modes;
    modes << (options_.clerk ? QStringLiteral("clerk") : QStringLiteral("medical technologist"));
    if (options_.verifyMode) modes << QStringLiteral("verify mode");
    if (options_.editMode) modes << QStringLiteral("edit mode");
    lblUser->setCaption(QStringLiteral("User: %1 - %2").arg(who, modes.join(QStringLiteral(", "))));

    lblSearch = add<ui::Label>(QStringLiteral("lblSearch"), Margin, 915, 900, 255);
    lblSearch->setCaption(QStringLiteral("&Find:"));
    txtSearch = add<ui::TextBox>(QStringLiteral("txtSearch"), Margin + 960, 855, 5000, 315);
    txtSearch->setToolTipText(QStringLiteral("Request number, patient name or examination"));
    // The timer belongs to the text box's widget and goes with it, so it cannot fire into a form
    // that is gone.
    searchTimer_ = new QTimer(txtSearch->widget());
    searchTimer_->setSingleShot(true);
    searchTimer_->setInterval(SearchDelayMs);
    // Runs from Qt's event loop, through which an exception must not pass; hence ui::guarded
    // around the search.
    QObject::connect(searchTimer_, &QTimer::timeout, searchTimer_, [this] { ui::guarded([this] { refresh(); }); });
    // Each change starts the full wait again: changes at 0, 100 and 200 ms lead to one search, at
    // 350 ms.
    txtSearch->Change = [this] { searchTimer_->start(); };
    txtSearch->KeyPress = [this](int16_t& KeyAscii) {
        if (KeyAscii == 13) {
            // Zero swallows the key, so the text box does not handle Enter as well.
            KeyAscii = 0;
            // Enter opens the first match of what was typed, searched now if the wait is not over.
            if (searchTimer_->isActive()) refresh();
            openSelected();
        }
    };

    grdRequests = add<ui::FlexGrid>(QStringLiteral("grdRequests"), Margin, 1290, 13560, 5200);
    grdRequests->setSelectionMode(ui::flexSelectionByRow);
    grdRequests->setFocusRect(ui::flexFocusNone);
    grdRequests->setHighLight(ui::flexHighlightAlways);
    grdRequests->setAllowUserResizing(1);
    // Without fixed columns the request number in column 0 is part of the highlighted row.
    grdRequests->setFixedCols(0);
    grdRequests->DblClick = [this] { openSelected(); };
    grdRequests->KeyPress = [this](int16_t& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            openSelected();
        }
    };

    lblCount = add<ui::Label>(QStringLiteral("lblCount"), Margin, 6650, 6000, 255);
    cmdOpen = add<ui::CommandButton>(QStringLiteral("cmdOpen"), 8800, 6600, 2000, 420);
    cmdOpen->setCaption(QStringLiteral("&Open Result Entry"));
    cmdOpen->Click = [this] { openSelected(); };
    cmdRefresh = add<ui::CommandButton>(QStringLiteral("cmdRefresh"), 10900, 6600, 1300, 420);
    cmdRefresh->setCaption(QStringLiteral("&Refresh"));
    cmdRefresh->Click = [this] { refresh(); };
    cmdClose = add<ui::CommandButton>(QStringLiteral("cmdClose"), 12300, 6600, 1380, 420);
    cmdClose->setCaption(QStringLiteral("&Close"));
    // Escape then acts as a click on Close.
    cmdClose->setCancel(true);
    cmdClose->Click = [this] { Unload(); };
}

// The connection exists only if something asked for it. Nothing may be thrown out of a destructor,
// so errors in closing end here.
frmRequestList::~frmRequestList() {
    try {
        if (connection_ && connection_->State() == ado::adStateOpen) connection_->Close();
    } catch (...) {
        // Closing the list's own connection is best effort.
    }
}

// Opens the connection on first use and again when it is found closed. Reopening replaces the
// object, so call this each time and do not keep the reference.
ado::Connection& frmRequestList::connection() {
    if (!connection_ || connection_->State() != ado::adStateOpen) connection_ = openHostConnection();
    return *connection_;
}

// Without a hospital row the title set by the constructor stays. The search text is still empty at
// this point, so refresh lists the first requests in number order.
void frmRequestList::Form_Load() {
    auto rs = connection().Execute(QStringLiteral("select Company, address1 from Patient_Data..tbHospitalInfo"));
    if (rs->State() != 0 && !rs->Eof()) {
        lblTitle->setCaption(cellText(rs->Fields(QStringLiteral("Company"))) +
                             QStringLiteral(" - Laboratory requests"));
    }
    refresh();
}

void frmRequestList::Form_Resize() {
    // The constructor sets the client size before the grid is made, so a resize may come when
    // there is nothing to move.
    if (!grdRequests) return;
    // The lower limits keep sizes and positions positive: at 6000 by 4000 the grid is still 1990
    // high and the Open button starts at 1000. At the initial width of 13800 the buttons land
    // where the constructor put them: 8800, 10900 and 12300.
    const int w = std::max(6000, ScaleWidth());
    const int h = std::max(4000, ScaleHeight());
    grdRequests->Move(Margin, 1290, w - 2 * Margin, h - 1290 - 720);
    lblCount->Move(Margin, h - 550);
    cmdOpen->Move(w - 5000, h - 600);
    cmdRefresh->Move(w - 2900, h - 600);
    cmdClose->Move(w - 1500, h - 600);
}

bool frmRequestList::searchPending() const { return searchTimer_->isActive(); }

void frmRequestList::refresh() {
    // Whoever called, this search covers the text typed so far, so a waiting one is dropped. It
    // also makes searchPending false.
    searchTimer_->stop();
    // Runs before the grid is touched: if the query fails, the old list stays and redrawing has
    // not been switched off.
    auto rs = findRequests(connection(), txtSearch->Text());
    const auto& rows = rs->Rows();
    static const QStringList headers = {"Request No.", "Requested", "Patient", "Examination",
                                        "Section", "Format", "Status"};
    static const int widths[] = {1150, 2050, 2400, 3300, 2450, 750, 900};
    grdRequests->setRedraw(false);
    grdRequests->setCols(static_cast<int>(headers.size()));
    // The grid needs one row besides the fixed header, so no requests still give 2 rows, the
    // second blank; 3 requests give 4. The count is set before setFixedRows for the same reason.
    grdRequests->setRows(std::max<int>(2, static_cast<int>(rows.size()) + 1));
    grdRequests->setFixedRows(1);
    for (int c = 0; c < headers.size(); ++c) {
        grdRequests->setTextMatrix(0, c, headers[c]);
        grdRequests->setColWidth(c, widths[c]);
        grdRequests->setColAlignment(c, ui::flexAlignLeftCenter);
    }
    // Positions in the row returned by findRequests, in the order of its SELECT list. There are
    // eight fields for seven columns: fForm and fValue share column 5, so the status is field 7
    // but column 6.
    const int fRequest = 0, fDate = 1, fPatient = 2, fExam = 3, fSection = 4, fForm = 5, fValue = 6, fStatus = 7;
    for (int r = 0; r + 1 < grdRequests->Rows(); ++r) {
        // Reached only when nothing was found. The blank row has to be cleared, or a request
        // number from the previous search would remain and could be opened.
        if (r >= static_cast<int>(rows.size())) {
            for (int c = 0; c < headers.size(); ++c) grdRequests->setTextMatrix(r + 1, c, QString());
            continue;
        }
        const auto& row = rows[r];
        grdRequests->setTextMatrix(r + 1, 0, cellText(row[fRequest]));
        grdRequests->setTextMatrix(r + 1, 1, cellText(row[fDate], true));
        grdRequests->setTextMatrix(r + 1, 2, cellText(row[fPatient]));
        grdRequests->setTextMatrix(r + 1, 3, cellText(row[fExam]));
        grdRequests->setTextMatrix(r + 1, 4, cellText(row[fSection]));
        grdRequests->setTextMatrix(r + 1, 5, cellText(row[fForm]) + QStringLiteral(" / ") + cellText(row[fValue]));
        grdRequests->setTextMatrix(r + 1, 6, cellText(row[fStatus]));
    }
    grdRequests->setLeftCol(0);
    if (!rows.empty()) {
        // Row and column come before RowSel and ColSel, because setting the former collapses the
        // selection to one cell. The first match ends up selected across all columns, which is why
        // Enter in the search box opens it.
        grdRequests->setRow(1);
        grdRequests->setCol(0);
        grdRequests->setRowSel(1);
        grdRequests->setColSel(static_cast<int>(headers.size()) - 1);
    }
    grdRequests->setRedraw(true);
    cmdOpen->setEnabled(!rows.empty());
    // The search stops at the limit, so a full list cannot tell whether more exist; exactly
    // RequestListLimit matches also get the "First" text.
    lblCount->setCaption(rows.size() >= size_t(RequestListLimit)
                             ? QStringLiteral("First %1 requests shown; type to narrow the list").arg(RequestListLimit)
                             : QStringLiteral("%1 request(s)").arg(rows.size()));
}

// The row count alone is not enough: an empty result also has one row below the header, so its
// blank request number is tested first.
int frmRequestList::listedRequests() const {
    return grdRequests->TextMatrix(1, 0).isEmpty() ? 0 : grdRequests->Rows() - 1;
}

void frmRequestList::openSelected() {
    const int row = grdRequests->Row();
    // Row 0 is the header; the blank row of an empty list is turned away by the test on the
    // number.
    if (row < 1) return;
    const QString requestNum = grdRequests->TextMatrix(row, 0);
    if (requestNum.isEmpty()) return;
    try {
        // Returns when the result form has closed. Connecting is inside the try too, so a lost
        // database is shown as a message and the list stays open.
        openRequest(*entry_, connection(), options_, requestNum);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // Done after a failure as well: the entry may have changed the status, say from New to Saved.
    // The selection goes back to the first row.
    refresh();
}

}  // namespace host

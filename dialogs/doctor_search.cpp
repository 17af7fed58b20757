/*
 * Shows a searchable list of doctors and keeps the code and name of the one picked. The
 * constructor builds and wires the controls, Form_Load starts a fresh list from the stored search
 * text, and pick() stores the result and unloads the form. The search text and the pathologist
 * choice must therefore be set before the form is shown. Closing without a pick leaves the earlier
 * result in place, so Picked() has to be tested first.
 */
#include "dialogs/doctor_search.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/pick_list_keys.h"
#include "dialogs/shared_instance.h"
#include "platform/controls/flex_grid.h"
#include "platform/ui/command_button.h"
#include "platform/ui/constants.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

frmSearchPatho::frmSearchPatho() : Form(QStringLiteral("frmSearchPatho")) {
    setCaption(QStringLiteral("Search Doctor"));
    setBorderStyle(ui::vbFixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setStartUpPosition(ui::vbStartUpOwner);
    setClientSize(9600, 5700);

    lblHeader_ = add<ui::Label>(QStringLiteral("Label1"), 120, 90, 9360, 435);
    lblHeader_->setCaption(QStringLiteral("Search Doctor"));
    lblHeader_->setFontSize(14);
    lblHeader_->setFontBold(true);

    fraCriteria_ = add<ui::Frame>(QStringLiteral("Frame1"), 120, 600, 9360, 780);
    fraCriteria_->setCaption(QStringLiteral("Search Criteria"));
    txtSearch = add<ui::TextBox>(QStringLiteral("txtSearch"), 180, 330, 8980, 315, fraCriteria_);

    grdResults = add<ui::FlexGrid>(QStringLiteral("grdResults"), 120, 1500, 9360, 3480);
    grdResults->setFixedCols(0);
    grdResults->setSelectionMode(ui::flexSelectionByRow);

    cmdSelect = add<ui::CommandButton>(QStringLiteral("cmdSelect"), 8100, 5130, 1380, 420);
    cmdSelect->setCaption(QStringLiteral("&Select"));

    txtSearch->KeyPress = [this](int16_t& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) {
            // Zeroing the key uses up the Return, which here means search.
            KeyAscii = 0;
            fillList(txtSearch->Text());
        }
    };
    wirePickList(*txtSearch, *grdResults, [this] { pick(); });
    cmdSelect->Click = [this] { pick(); };

    // A null getter makes this property write-only by name; the two results further down are
    // read-only.
    addProperty(QStringLiteral("SearchText"), nullptr,
                [this](const vb::Variant& v) { setSearchText(v.toString()); });
    addProperty(QStringLiteral("IsPathologist"), nullptr, [this](const vb::Variant& v) { setIsPathologist(v); });
    addProperty(QStringLiteral("ResultCode"), [this] { return ResultCode(); });
    addProperty(QStringLiteral("ResultText"), [this] { return ResultText(); });
}

frmSearchPatho& frmSearchPatho::shared() { return sharedDialog<frmSearchPatho>(); }

void frmSearchPatho::setIsPathologist(const vb::Variant& flag) { isPathologist_ = vb::CBool(flag); }

void frmSearchPatho::Form_Load() {
    picked_ = false;
    listed_ = 0;
    grdResults->Clear();
    // The empty list is a heading row and one blank row. listed_ at 0 keeps the blank one from
    // being picked.
    grdResults->setRows(2);
    grdResults->setCols(5);
    txtSearch->setText(searchText_);
    fillList(searchText_);
}

void frmSearchPatho::fillList(const QString& search) {
    const QueryRows rows = runProcedure(QStringLiteral("Lab_SearchDoctor"),
                                        {isPathologist_ ? QStringLiteral("2") : QStringLiteral("1"), search});
    // A search that finds nobody leaves the earlier rows in the list.
    if (rows.isEmpty()) return;
    grdResults->bind(rows.toGridTable());
    grdResults->setColWidth(0, 1000);
    // The test against Cols() keeps the loop off columns that the procedure did not return.
    for (int c = 1; c <= 4 && c < grdResults->Cols(); ++c) grdResults->setColWidth(c, 2000);
    listed_ = rows.count();
    // The first doctor found becomes current, so Select picks that row without a further move.
    grdResults->setRow(1);
}

void frmSearchPatho::pick() {
    // With no doctor listed there is nothing to pick; the list stays open.
    const int row = grdResults->Row();
    // Row 0 is the heading, so with 3 doctors listed rows 1 to 3 are accepted. Five columns are
    // needed because column 4 is read below.
    if (listed_ == 0 || row < 1 || row > listed_ || grdResults->Cols() < 5) return;
    resultCode_ = grdResults->TextMatrix(row, 0);
    // Columns 2 to 4 holding CRUZ, ANA and LIM give "PF: CRUZ, ANA LIM".
    resultText_ = QStringLiteral("PF: ") + grdResults->TextMatrix(row, 2) + QStringLiteral(", ") +
                  grdResults->TextMatrix(row, 3) + QStringLiteral(" ") + grdResults->TextMatrix(row, 4);
    picked_ = true;
    // The result is stored before unloading, because the caller reads it once the modal Show
    // returns.
    Unload();
}

}  // namespace lab

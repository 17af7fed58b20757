/*
 * Builds a modal list of medical technologists and keeps the one the operator picks. Loading the
 * form runs a search with the caller's text, and Enter in the search box runs it again with what
 * is typed there. Both go through fillList, which refills the grid and records in listed_ how many
 * real rows it holds. pick relies on that count, copies the chosen row into the members the caller
 * reads, and closes the dialog.
 */
#include "dialogs/med_tech_list.h"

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

namespace {

// The blank first part gives column 0 an empty header, so EmployeeID is column 1 and License# is
// column 5. pick reads the cells by these numbers, so the two have to stay in step.
const QString ListFormat = QStringLiteral(" | EmployeeID | LastName | FirstName | MiddleName | License#");
constexpr int ListWidths[] = {200, 1200, 2200, 2200, 2200, 2000};

// The list's headers (without the blanks around them) and widths.
void setListLayout(ui::FlexGrid& grid) {
    const QStringList headers = ListFormat.split(u'|');
    for (int c = 0; c < headers.size() && c < grid.Cols(); ++c) grid.setTextMatrix(0, c, headers[c].trimmed());
    for (int c = 0; c < 6 && c < grid.Cols(); ++c) grid.setColWidth(c, ListWidths[c]);
}

}  // namespace

frmListMedTech::frmListMedTech() : Form(QStringLiteral("frmListMedTech")) {
    setCaption(QStringLiteral("Displayer Window"));
    setBorderStyle(ui::vbSizable);
    setStartUpPosition(ui::vbStartUpOwner);
    setClientSize(10500, 5400);

    lblSearch_ = add<ui::Label>(QStringLiteral("Label1"), 240, 270, 1000, 255);
    lblSearch_->setCaption(QStringLiteral("Med. Tech."));
    txtSearchStr = add<ui::TextBox>(QStringLiteral("txtSearchStr"), 1260, 225, 3600, 315);
    cmdSearch = add<ui::CommandButton>(QStringLiteral("cmdSearch"), 8940, 210, 1335, 375);
    cmdSearch->setCaption(QStringLiteral("&Cancel"));
    cmdSearch->setCancel(true);

    fraList_ = add<ui::Frame>(QStringLiteral("Frame1"), 120, 720, 10260, 4080);
    fraList_->setCaption(QStringLiteral("Medical Technology Table"));
    grdDispWindow = add<ui::FlexGrid>(QStringLiteral("grdDispWindow"), 120, 300, 10020, 3660, fraList_);
    grdDispWindow->setFixedCols(0);
    grdDispWindow->setSelectionMode(ui::flexSelectionByRow);

    lblTotal_ = add<ui::Label>(QStringLiteral("Label2"), 240, 4935, 3400, 255);
    lblTotal_->setCaption(QStringLiteral("Total Number of Medical Technologist :"));
    lblCount_ = add<ui::Label>(QStringLiteral("lblCount"), 3660, 4935, 1200, 255);

    txtSearchStr->KeyPress = [this](int16_t& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) {
            KeyAscii = 0;
            fillList(txtSearchStr->Text());
        }
    };
    wirePickList(*txtSearchStr, *grdDispWindow, [this] { pick(); });
    cmdSearch->Click = [this] { Unload(); };

    addProperty(QStringLiteral("SearchText"), nullptr,
                [this](const vb::Variant& v) { setSearchText(v.toString()); });
    addProperty(QStringLiteral("MedTech"), [this] { return vb::Variant(MedTech()); });
    addProperty(QStringLiteral("MedTechID"), [this] { return vb::Variant(MedTechID()); });
    addProperty(QStringLiteral("MedTechLicense"), [this] { return vb::Variant(MedTechLicense()); });
}

frmListMedTech& frmListMedTech::shared() { return sharedDialog<frmListMedTech>(); }

// Only the picked flag is reset. Name, id and license from an earlier pick stay, so a caller has
// to ask Picked() before using them.
void frmListMedTech::Form_Load() {
    picked_ = false;
    txtSearchStr->setText(searchText_);
    fillList(searchText_);
}

void frmListMedTech::fillList(const QString& search) {
    grdDispWindow->Clear();
    // Header plus one blank row, which is what stays on screen when the search finds nobody.
    grdDispWindow->setRows(2);
    grdDispWindow->setFormatString(ListFormat);
    setListLayout(*grdDispWindow);
    listed_ = 0;
    const QueryRows rows = runProcedure(QStringLiteral("Lab_SearchMedTech"), {search});
    if (rows.isEmpty()) return;
    grdDispWindow->bind(rows.toGridTable());
    setListLayout(*grdDispWindow);  // over the bound field names
    listed_ = rows.count();
    // Puts the current row on the first technologist, so Enter in the grid picks that one without
    // moving.
    grdDispWindow->setRow(1);
}

void frmListMedTech::pick() {
    // A pick needs a technologist row: the empty list's blank row picks nobody.
    const int row = grdDispWindow->Row();
    if (listed_ == 0 || row < 1 || row > listed_) return;
    medTechId_ = vb::Trim(grdDispWindow->TextMatrix(row, 1));
    // LIM, ANA and REYES give "LIM, ANA REYES"; an empty middle name leaves a blank at the end.
    medTech_ = grdDispWindow->TextMatrix(row, 2) + QStringLiteral(", ") + grdDispWindow->TextMatrix(row, 3) +
               QStringLiteral(" ") + grdDispWindow->TextMatrix(row, 4);
    license_ = grdDispWindow->TextMatrix(row, 5);
    // Set before Unload, because the caller's modal Show returns once the dialog has closed.
    picked_ = true;
    Unload();
}

}  // namespace lab

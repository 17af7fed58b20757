/*
 * Runs a modal search dialog in which the user types, sees matching rows and picks one. pick opens
 * the form and starts the first search; refresh then calls the derived runSearch, which must fill
 * fields_ and rows_ through takeRows, and showRows draws them. choose copies the selected row to
 * pickedRow_ and unloads the form, which ends the modal call. The caller then reads single fields
 * with picked.
 */
#include "searchserver/search_list_form.h"

#include "platform/ado/recordset.h"
#include "platform/controls/flex_grid.h"
#include "platform/ui/command_button.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

#include <algorithm>

namespace pelquin {

namespace {
constexpr int Margin = 120;
// The list ends at 555 + 3900 = 4455, one margin above the count label at 4575, so a new height
// means moving the controls below it.
constexpr int ListHeight = 3900;
}  // namespace

// Creates the controls and connects their events but starts no search: runSearch belongs to the
// derived class, whose part does not exist yet while this constructor runs.
SearchListForm::SearchListForm(const QString& formName, ado::Connection& connection,
                               std::vector<ListColumn> columns, int listWidth)
    : ui::Form(formName), connection_(connection), columns_(std::move(columns)) {
    setBorderStyle(ui::vbFixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setStartUpPosition(ui::vbStartUpScreen);
    // The width follows from the list plus a margin on each side: a list of 10950 gives 11190.
    setClientSize(listWidth + 2 * Margin, 5400);

    lblSearch = add<ui::Label>(QStringLiteral("lblSearch"), Margin, 180, 900, 255);
    lblSearch->setCaption(QStringLiteral("&Search:"));
    txtSearch = add<ui::TextBox>(QStringLiteral("txtSearch"), Margin + 960, 120, listWidth - 960, 315);
    txtSearch->Change = [this] { refresh(); };
    txtSearch->KeyPress = [this](int16_t& KeyAscii) {
        if (KeyAscii == 13) {
            // Clearing the code swallows the Enter key, so it has no further effect in the text
            // box.
            KeyAscii = 0;
            choose();
        }
    };
    txtSearch->KeyDown = [this](int16_t& KeyCode, int16_t&) {
        // Rows counts the header, and showRows keeps at least two rows, so this also holds for an
        // empty list once it has been drawn.
        if (KeyCode == ui::vbKeyDown && grdList->Rows() > 1) {
            KeyCode = 0;
            grdList->SetFocus();
        }
    };

    grdList = add<ui::FlexGrid>(QStringLiteral("grdList"), Margin, 555, listWidth, ListHeight);
    grdList->setSelectionMode(ui::flexSelectionByRow);
    grdList->setFocusRect(ui::flexFocusNone);
    grdList->setHighLight(ui::flexHighlightAlways);
    grdList->setAllowUserResizing(1);
    grdList->setFixedCols(0);
    grdList->DblClick = [this] { choose(); };
    grdList->KeyPress = [this](int16_t& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            choose();
        }
    };

    lblCount = add<ui::Label>(QStringLiteral("lblCount"), Margin, 4575, 4200, 255);

    // The two buttons are placed from the right edge of the list: each is 1300 wide, and the
    // offsets 2700 and 1300 leave a gap of 100 between them.
    cmdOK = add<ui::CommandButton>(QStringLiteral("cmdOK"), Margin + listWidth - 2700, 4920, 1300, 375);
    cmdOK->setCaption(QStringLiteral("Se&lect"));
    cmdOK->Click = [this] { choose(); };
    cmdCancel = add<ui::CommandButton>(QStringLiteral("cmdCancel"), Margin + listWidth - 1300, 4920, 1300, 375);
    cmdCancel->setCaption(QStringLiteral("&Cancel"));
    cmdCancel->setCancel(true);
    // Leaves pickedRow_ empty, which pick reports as false.
    cmdCancel->Click = [this] { Unload(); };
}

bool SearchListForm::pick(const QString& searchText) {
    // Drops the choice of an earlier call, so that cancelling this time cannot return it.
    pickedRow_.clear();
    Load();
    // An unchanged text cannot be relied on to raise Change, so the rows are listed directly in
    // that case.
    if (txtSearch->Text() == searchText)
        refresh();
    else
        txtSearch->setText(searchText);  // Change lists the rows
    txtSearch->setSelStart(0);
    // The whole text is selected so that the first key typed replaces it.
    txtSearch->setSelLength(vb::Len(searchText));
    // Returns once the form is closed; whether pickedRow_ was filled tells a choice from a cancel.
    Show(ui::vbModal);
    return !pickedRow_.isEmpty();
}

// Looks the name up among the fields of the result, not the grid columns, so a field that is not
// displayed can be read too. The match is case-sensitive, and an unknown name gives an empty
// string.
QString SearchListForm::picked(const QString& field) const {
    const qsizetype i = fields_.indexOf(field);
    if (pickedRow_.isEmpty() || i < 0 || i >= pickedRow_.size()) return QString();
    return pickedRow_[i];
}

void SearchListForm::setCountText(const QString& singular, const QString& plural) {
    singular_ = singular;
    plural_ = plural;
}

// If runSearch throws, showRows is not reached and the grid keeps its former contents.
void SearchListForm::refresh() {
    runSearch(txtSearch->Text().trimmed());
    showRows();
}

void SearchListForm::takeRows(ado::Recordset& rs) {
    fields_ = rs.FieldNames();
    rows_.clear();
    for (const ado::Row& row : rs.Rows()) {
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(row.size()));
        // Null becomes an empty text here because CStr would fail on it. Each row keeps the order
        // of fields_, so one index serves both.
        for (const vb::Variant& v : row) texts << (v.isNull() ? QString() : vb::CStr(v));
        rows_.push_back(texts);
    }
}

void SearchListForm::showRows() {
    grdList->setRedraw(false);
    grdList->setCols(static_cast<int>(columns_.size()));
    // A fixed header row needs a row below it: an empty list shows one blank row.
    grdList->setRows(std::max(2, static_cast<int>(rows_.size()) + 1));
    grdList->setFixedRows(1);
    for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
        grdList->setTextMatrix(0, c, columns_[c].header);
        grdList->setColWidth(c, columns_[c].width);
        grdList->setColAlignment(c, ui::flexAlignLeftCenter);
        // Columns are matched by name, so the procedure may return its fields in any order.
        const qsizetype field = fields_.indexOf(columns_[c].field);
        // Row r of the data goes to grid row r + 1. With three rows Rows() is 4 and r runs from 0
        // to 2; with none, r = 0 writes blanks into the single empty row.
        for (int r = 0; r + 1 < grdList->Rows(); ++r)
            grdList->setTextMatrix(r + 1, c,
                                   field >= 0 && r < static_cast<int>(rows_.size()) ? rows_[r][field] : QString());
    }
    grdList->setLeftCol(0);
    // Selects the first row across all columns, so Enter in the search box picks the first match.
    if (!rows_.empty()) {
        grdList->setRow(1);
        grdList->setCol(0);
        grdList->setRowSel(1);
        grdList->setColSel(static_cast<int>(columns_.size()) - 1);
    }
    grdList->setRedraw(true);
    cmdOK->setEnabled(!rows_.empty());
    lblCount->setCaption(QStringLiteral("%1 %2").arg(rows_.size()).arg(rows_.size() == 1 ? singular_ : plural_));
}

void SearchListForm::choose() {
    // Enter and double-click reach this even while the Select button is disabled, so the empty
    // list is checked again.
    if (rows_.empty()) return;
    const int row = grdList->Row();
    if (row < 1 || row > static_cast<int>(rows_.size())) return;
    // Grid row 1 is rows_[0], below the header. The copy is made before Unload because pick reads
    // pickedRow_ as soon as the modal call returns.
    pickedRow_ = rows_[row - 1];
    Unload();
}

}  // namespace pelquin

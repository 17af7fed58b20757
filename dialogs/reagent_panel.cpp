/*
 * Fills a result form's reagent combo box and lists the items of the chosen reagent in the grid.
 * The name in the combo box is turned into a code by LookupReagentCode, and FillReagentGrid
 * fetches the items for that code. The request's data comes from the shared context ctx(), while
 * the layout decides which fields, widths and headers are used. SetupReagentGrid has to run after
 * the row count is known and before the item cells are written.
 */
#include "dialogs/reagent_panel.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/reagent_grid.h"
#include "entry/request_context.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

const QString ItemsProcedure = QStringLiteral("LABORATORY..Lab_Inv_RetrieveReagent_PerExam");

int16_t rowCountOf(int itemRows) {
    // The grid counts rows in 16 bits: 32766 items plus the header give 32767, and one item more
    // raises Overflow instead of wrapping to a negative count.
    if (itemRows + 1 > INT16_MAX) throw vb::Error::of(vb::err::Overflow);
    return int16_t(itemRows + 1);
}

}  // namespace

ReagentPanelLayout ReagentPanelLayout::cutOff() {
    return {QStringLiteral("MachineDescription"),
            QStringLiteral("ReagentCode"),
            QStringLiteral("Suppliername"),
            {100, 700, 3500, 1000, 500, 800, 800, 2500},
            {QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Unit"), QStringLiteral("Qty"),
             QStringLiteral("Price"), QStringLiteral("Amount"), QStringLiteral("Supplier")},
            false};
}

ReagentPanelLayout ReagentPanelLayout::normalValues() {
    return {QStringLiteral("Reagent"),
            QStringLiteral("ItemCode"),
            QStringLiteral("MachineCode"),
            {100, 1000, 3500, 1000, 500, 800, 800, 800},
            {QStringLiteral("Exam Code"), QStringLiteral("Description"), QStringLiteral("Unit"), QStringLiteral("Qty"),
             QStringLiteral("Price"), QStringLiteral("Amount"), QStringLiteral("Machine Code")},
            true};
}

ReagentPanelControls placeReagentPanel(ui::Form& form, int comboLeft, int comboTop, int frameLeft, int frameTop,
                                       int frameWidth, int frameHeight) {
    ReagentPanelControls c;
    // The caption ends 60 units before the combo box: with comboLeft 2000 it runs from 200 to
    // 1940.
    c.caption = form.addArray<ui::Label>(QStringLiteral("lblLabels"), 19, comboLeft - 1800, comboTop + 45, 1740, 255);
    c.caption->setCaption(QStringLiteral("Machine/Reagent used :"));
    c.caption->setVisible(false);
    c.cboReagent = form.add<ui::ComboBox>(QStringLiteral("cboReagent"), comboLeft, comboTop, 3600, 315);
    c.cboReagent->setVisible(false);
    c.frmReagent = form.add<ui::Frame>(QStringLiteral("frmReagent"), frameLeft, frameTop, frameWidth, frameHeight);
    c.frmReagent->setCaption(QStringLiteral("Reagent List"));
    c.grdReagent = form.add<Wendrik>(QStringLiteral("grdReagent"), 120, 270, frameWidth - 240, frameHeight - 390,
                                     c.frmReagent);
    return c;
}

QString reagentAmountText(const vb::Variant& quantity, const vb::Variant& price) {
    if (quantity.isNull() || price.isNull()) return QString();
    return vb::CStr(vb::Variant(vb::CDbl(quantity) * vb::CDbl(price)));
}

ReagentPanel::ReagentPanel(const ReagentPanelControls& controls, ReagentPanelLayout layout)
    : controls_(controls), layout_(std::move(layout)) {}

void ReagentPanel::connectComboClick() {
    controls_.cboReagent->Click = [this] { LookupReagentCode(); };
}

void ReagentPanel::showCombo() {
    controls_.cboReagent->setVisible(true);
    controls_.caption->setVisible(true);
}

void ReagentPanel::LoadReagentChoices() {
    const RequestContext& c = ctx();
    // Without a reagent code on the request, nothing is queried and the combo box is not shown.
    if (vb::Trim(c.ReagentCode).isEmpty()) return;
    const QueryRows booked =
        runProcedure(QStringLiteral("Lab_CheckReagents"), {c.RefNum, QStringLiteral("L") + c.RequestNum});
    // Only a single booking counts as the answer here; none or several lead to the list of
    // choices.
    if (booked.count() == 1) {
        controls_.cboReagent->setText(booked.text(0, layout_.bookedColumn));
        showCombo();
        return;
    }
    const QueryRows choices = runProcedure(ItemsProcedure, {QStringLiteral("3"), c.Code, QString(), c.ChoiceReagentCode});
    for (int r = 0; r < choices.count(); ++r) controls_.cboReagent->AddItem(choices.text(r, QStringLiteral("Reagent")));
    // With no choices the combo box is not shown. One choice shows it, and two or more also tell
    // the operator.
    if (choices.count() == 1) {
        showCombo();
    } else if (choices.count() >= 2) {
        ui::MsgBox(QStringLiteral("Exam has more than one Item/Reagent!"));
        showCombo();
    }
}

void ReagentPanel::ShowBookedReagent() {
    const RequestContext& c = ctx();
    const QueryRows booked =
        runProcedure(QStringLiteral("Lab_CheckReagents"), {c.RefNum, QStringLiteral("L") + c.RequestNum});
    if (booked.isEmpty()) {
        controls_.cboReagent->setText(QString());
        return;
    }
    // Takes the first row even when several are booked, unlike LoadReagentChoices. The text must
    // be in place before LookupReagentCode, which searches by what the combo box holds.
    controls_.cboReagent->setText(booked.text(0, layout_.bookedColumn));
    controls_.cboReagent->setEnabled(false);
    LookupReagentCode();
}

void ReagentPanel::LookupReagentCode() {
    const QueryRows rows =
        runQuery(QStringLiteral("SELECT ReagentCode FROM Build_file..TbCoLabReagents WHERE Reagent = ?"),
                 {controls_.cboReagent->Text()});
    // A name the reagent table does not know has no code: no items are listed,
    // and the booking finds no item row.
    chosenReagentCode_ = rows.isEmpty() ? QString() : rows.text(0, QStringLiteral("ReagentCode"));
    // Called for an unknown name too, so the grid is refreshed rather than left with the previous
    // reagent's items.
    FillReagentGrid();
}

void ReagentPanel::FillReagentGrid() {
    const RequestContext& c = ctx();
    // With the flag set, three result rows, or no callback to count them, select "4" with the
    // charge reference; exactly one row selects "1" with c.Code. A layout without the flag uses
    // "1" whatever the count.
    const bool byCharge = layout_.itemsByChargeUnlessOneRow && (!resultRowCount_ || resultRowCount_() != 1);
    const QueryRows items =
        byCharge ? runProcedure(ItemsProcedure, {QStringLiteral("4"), vb::Trim(c.RefNum), QString(),
                                                 vb::Trim(chosenReagentCode_)})
                 : runProcedure(ItemsProcedure, {QStringLiteral("1"), vb::Trim(c.Code), QString(),
                                                 vb::Trim(chosenReagentCode_)});
    Wendrik& grid = *controls_.grdReagent;
    // The item cells are blanked but the rows stay, so a reader of the grid can meet empty rows.
    // reagentRowCount_ also keeps its former value.
    if (items.isEmpty()) {
        for (int16_t r = 1; r < grid.RowCount(); ++r)
            for (int16_t col = 1; col <= 7; ++col) grid.SetCellText(r, col, QString());
        return;
    }
    // SetupReagentGrid sizes the grid from this count, so it comes first. Three items give 4 rows,
    // and a shorter list than before drops the surplus old rows.
    reagentRowCount_ = rowCountOf(items.count());
    SetupReagentGrid();
    for (int i = 0; i < items.count(); ++i) {
        const int16_t r = int16_t(i + 1);
        grid.SetCellText(r, 1, items.text(i, layout_.codeField));
        grid.SetCellText(r, 2, items.text(i, QStringLiteral("ItemName")));
        grid.SetCellText(r, 4, items.text(i, QStringLiteral("Quantity")));
        grid.SetCellText(r, 3, items.text(i, QStringLiteral("Unit")));
        grid.SetCellText(r, 5, items.text(i, QStringLiteral("Amount")));
        // Takes the raw values so that Null reaches the check in reagentAmountText. The Amount
        // field serves as the unit price here, and the product goes to column 6.
        grid.SetCellText(r, 6, reagentAmountText(items.value(i, QStringLiteral("Quantity")),
                                                 items.value(i, QStringLiteral("Amount"))));
        grid.SetCellText(r, 7, items.text(i, layout_.lastField));
    }
}

void ReagentPanel::SetupReagentGrid() {
    Wendrik& g = *controls_.grdReagent;
    g.setAppearance(112);
    g.setHeaderHeight(27);
    g.setGridLines(true);
    g.setFixedRows(1);
    g.setScrollRow(0);
    // Columns and rows are set before widths and headers, because SetColumnWidths skips columns
    // that do not exist yet.
    g.setColumnCount(8);
    g.setRowCount(reagentRowCount_);
    g.Redraw();
    g.setScrollRow(scrollRow_);
    g.Redraw();
    const auto& w = layout_.widths;
    g.SetColumnWidths(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
    g.SetSelectionStyle(2, 0);
    g.SetHeaderStyle(1, 1, 3, QString());
    // headers counts from 0 while the labelled columns start at 1, so column 1 takes headers[0].
    // Column 0 gets no text.
    for (int16_t col = 1; col <= 7; ++col) g.SetCellText(0, col, layout_.headers[size_t(col - 1)]);
    g.SetCellPadding(4, 4);
    for (int16_t col : {2, 7, 3, 6, 1, 4, 5}) g.SetColumnReadOnly(col);
}

}  // namespace lab

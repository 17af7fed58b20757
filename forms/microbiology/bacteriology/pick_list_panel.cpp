/*
 * Builds and drives a searchable list laid over a form. build creates the controls, hidden, and
 * has to run first because the other methods use the pointers it sets. fill loads the grid, show
 * opens the panel, and each change of the search text runs search, which moves the grid's current
 * row. That row is the only selection state: currentDescription reads it back. The Select and Add
 * buttons get no click handler here, so the owner has to attach them.
 */
#include "forms/microbiology/bacteriology/pick_list_panel.h"

#include "dialogs/dialog_queries.h"
#include "platform/controls/flex_grid.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

#include <QPainter>
#include <QPixmap>

namespace lab::bacteriology {

namespace {

constexpr int kWidth = 4905;
constexpr int kHeight = 5715;
constexpr ui::Color kOddRow = 0x80C0FF;
constexpr ui::Color kEvenRow = 0xC0E0FF;

// A small red square with a white cross.
QPixmap closePicture() {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(0xC0, 0x20, 0x20));
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    g.setPen(QPen(Qt::white, 2));
    g.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
    g.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
    return p;
}

}  // namespace

void PickListPanel::build(ui::Form& form, const PickListNames& n, int left, int top) {
    panel = form.add<ui::PictureBox>(QString::fromLatin1(n.panel), left, top, kWidth, kHeight);
    auto* title = form.add<ui::Label>(QString::fromLatin1(n.titleLabel), 120, 120, 3600, 285, panel);
    title->setCaption(QString::fromLatin1(n.title));
    title->setFontBold(true);
    closeIcon = form.add<ui::Image>(QString::fromLatin1(n.closeIcon), kWidth - 420, 90, 240, 240, panel);
    closeIcon->setPicture(closePicture());
    closeIcon->setToolTipText(QStringLiteral("Close"));
    // This handler and the Change handler below capture this, so the object has to stay at the
    // same address once build has run.
    closeIcon->Click = [this] { hide(); };
    auto* prompt = form.add<ui::Label>(QString::fromLatin1(n.promptLabel), 120, 480, 4000, 255, panel);
    prompt->setCaption(QStringLiteral("Type in the keyword to find :"));
    searchBox = form.add<ui::TextBox>(QString::fromLatin1(n.searchBox), 120, 760, kWidth - 300, 315, panel);
    grid = form.add<ui::FlexGrid>(QString::fromLatin1(n.grid), 120, 1140, kWidth - 300, 3900, panel);
    grid->setFixedCols(0);
    grid->setSelectionMode(ui::flexSelectionByRow);
    // Without an addButton name cmdAdd stays null, which is why search tests it before each use.
    // The button starts disabled because the search box starts empty.
    if (n.addButton) {
        cmdAdd = form.add<ui::CommandButton>(QString::fromLatin1(n.addButton), 120, 5160, 1200, 390, panel);
        cmdAdd->setCaption(QStringLiteral("Add"));
        cmdAdd->setEnabled(false);
    }
    cmdSelect = form.add<ui::CommandButton>(QString::fromLatin1(n.selectButton), kWidth - 1380, 5160, 1200, 390, panel);
    cmdSelect->setCaption(QStringLiteral("Select"));
    searchBox->Change = [this] { search(); };
    panel->setVisible(false);
}

void PickListPanel::fill(const QueryRows& rows) {
    grid->bind(rows.toGridTable());
    // Cuts an empty result back to the header, so the tests of Rows against FixedRows here, in
    // show and in currentDescription see no data.
    if (rows.isEmpty()) grid->setRows(grid->FixedRows());
    if (grid->Cols() > 0) grid->setColWidth(0, 0);
    if (grid->Cols() > 1) grid->setColWidth(1, grid->Width() - 400);
    // The back colour goes to the current cell, so row and column are set before it. This drags
    // the current row to the end, and the line after the loop brings it back to the first data
    // row.
    for (int r = grid->FixedRows(); r < grid->Rows() && grid->Cols() > 1; ++r) {
        grid->setRow(r);
        grid->setCol(1);
        grid->setCellBackColor(r % 2 == 1 ? kOddRow : kEvenRow);
    }
    if (grid->Rows() > grid->FixedRows()) grid->setRow(grid->FixedRows());
}

void PickListPanel::show(int left, int top) {
    panel->Move(left, top);
    panel->setVisible(true);
    panel->ZOrder(0);
    if (grid->Rows() > grid->FixedRows()) {
        grid->SetFocus();
        grid->setRow(grid->FixedRows());
    }
    // Clearing leftover text fires Change, and search then disables Add. The search box takes the
    // focus last, so typing goes there and not to the grid.
    searchBox->setText(QString());
    searchBox->SetFocus();
}

void PickListPanel::hide() { panel->setVisible(false); }

bool PickListPanel::visible() const { return panel->Visible(); }

QString PickListPanel::search() {
    const QString t = vb::Trim(searchBox->Text());
    if (t.isEmpty()) {
        if (cmdAdd) cmdAdd->setEnabled(false);
        if (searchBox->canFocus()) searchBox->SetFocus();
        return t;
    }
    if (cmdAdd) cmdAdd->setEnabled(true);
    if (grid->Cols() < 2) return t;
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
        // Compares only as many characters as were typed: "pen" finds "Penicillin", while a
        // description shorter than the text cannot match. Without a match the current row stays as
        // it was.
        if (grid->TextMatrix(r, 1).left(t.size()).compare(t, Qt::CaseInsensitive) != 0) continue;
        grid->setRow(r);
        grid->setTopRow(r);
        grid->setCol(1);
        grid->setColSel(grid->Cols() - 1);
        break;
    }
    return t;
}

QString PickListPanel::currentDescription() const {
    // Without data rows the current row could be the header, whose text would pass for a
    // description.
    if (grid->Rows() <= grid->FixedRows() || grid->Cols() < 2) return {};
    return grid->TextMatrix(grid->Row(), 1);
}

}  // namespace lab::bacteriology

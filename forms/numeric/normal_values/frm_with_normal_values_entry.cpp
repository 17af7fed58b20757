// Typing results into the grid and keeping the other unit side in step:
// SI result = conventional result x factor, written with two decimals.
#include "forms/numeric/normal_values/frm_with_normal_values.h"

#include "dialogs/grid_entry.h"
#include "entry/shared_services.h"
#include "forms/numeric/normal_values/nv_columns.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

using namespace nv;

int16_t frmWithNormalValues::ValiText(int16_t KeyIn, const QString& ValidateString, bool Editable) {
    QString allowed = vb::UCase(ValidateString);
    if (Editable) allowed += QChar(ui::vbKeyBack);
    if (KeyIn > 0 && allowed.contains(vb::UCase(QString(QChar(KeyIn))), Qt::CaseInsensitive)) return KeyIn;
    ui::Beep();
    return 0;
}

void frmWithNormalValues::grdEntry_KeyPress(int16_t& KeyAscii) {
    if (grdEntry_->col() == col::SIResult) KeyAscii = ValiText(KeyAscii, QStringLiteral("1234567890."), true);
}

// The other side of the row from the side in the current column, once a
// value has been typed into that cell: a cell only entered (or Enter in it)
// converts nothing, so the side typed before keeps the value typed. Any other
// current column (a name clicked, the normal value being typed) leaves both
// results as they are: they were kept in step when typed.
void frmWithNormalValues::convertFromCurrentColumn() {
    if (!cellTyped_) return;
    grdEntry& g = *grdEntry_;
    const int r = g.Row();
    const QString factor = g.TextMatrix(r, col::Factor);
    const QString code = g.TextMatrix(r, col::Code);
    switch (g.col()) {
    case col::SIResult:
        g.setTextMatrix(r, col::ConvResult,
                        ConvertUnitValue(factor, g.TextMatrix(r, col::SIResult), code, col::SIResult));
        break;
    case col::ConvResult:
        g.setTextMatrix(r, col::SIResult,
                        ConvertUnitValue(factor, g.TextMatrix(r, col::ConvResult), code, col::ConvResult));
        break;
    default: break;
    }
}

void frmWithNormalValues::grdEntry_KeyDown(int16_t& KeyCode, int16_t& /*Shift*/) {
    grdEntry& g = *grdEntry_;
    switch (KeyCode) {
    case ui::vbKeyReturn:
        // Only a cell that takes typing takes the editor's text: Enter on a
        // locked cell leaves it as it is.
        if (g.columnTables().enabled(g.col())) g.setTextMatrix(g.Row(), g.col(), g.Text());
        grdEntry_RowColChange();
        break;
    case ui::vbKeyF3:
        g.setEnableColumn(col::SINormal, true);
        g.setcolumnformat(col::SINormal, 1);
        txtEditCell->setText(QString::number(g.Row()));
        break;
    case ui::vbKeyF4: {
        QString search;
        QString code = g.TextMatrix(g.Row(), col::Code);
        QString request = g.TextMatrix(g.Row(), col::RequestNum);
        SearchReagentNormalValues(search, code, request);
        break;
    }
    default: break;
    }
    convertFromCurrentColumn();
    grdEntry_RowColChange();
}

void frmWithNormalValues::grdEntry_Change() {
    grdEntry& g = *grdEntry_;
    const int r = g.Row();
    // Entering a cell loads its own text into the editor: nothing was typed.
    if (g.Text() == g.TextMatrix(r, g.col())) return;
    cellTyped_ = true;
    switch (g.col()) {
    case col::SIResult:
        g.setTextMatrix(r, col::SIResult, g.Text());
        g.setTextMatrix(r, col::ConvResult,
                        ConvertUnitValue(g.TextMatrix(r, col::Factor), g.TextMatrix(r, col::SIResult),
                                         g.TextMatrix(r, col::Code), col::SIResult));
        break;
    case col::SINormal:
        // Only the row chosen with F3 follows the editor as it is typed.
        if (vb::Val(vb::Trim(txtEditCell->Text())) == r) {
            g.setTextMatrix(r, col::SINormal, g.Text());
            g.setTextMatrix(r, col::ConvResult,
                            ConvertUnitValue(g.TextMatrix(r, col::Factor), g.TextMatrix(r, col::SIResult),
                                             g.TextMatrix(r, col::Code), col::SINormal));
        }
        break;
    case col::ConvResult:
        g.setTextMatrix(r, col::ConvResult, g.Text());
        g.setTextMatrix(r, col::SIResult,
                        ConvertUnitValue(g.TextMatrix(r, col::Factor), g.TextMatrix(r, col::ConvResult),
                                         g.TextMatrix(r, col::Code), col::ConvResult));
        break;
    default: break;
    }
}

void frmWithNormalValues::grdEntry_RowColChange() {
    grdEntry_->setBackColor_TextEntry(kEditorBackColor);
    if (grdEntry_->col() != col::SINormal) grdEntry_->setForeColor(kEditorForeColor);
}

}  // namespace lab

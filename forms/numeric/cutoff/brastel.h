#pragma once
// Brastel: the result grid of the cut-off form, a grid-entry control whose
// columns right of the fixed ones are editable (any character, the text box
// alone) unless locked or hidden, and whose editor writes what is typed
// straight into its cell. Edited is raised after the cell holds the new text.
//
//     grd = add<lab::Brastel>("grdEntry", 120, 1900, 9000, 2400);
//     grd->setCols(6); grd->setFixedCols(2); grd->setColLocked(5, true);
//     grd->Edited = [this] { interpret(grd->Row()); };
#include "dialogs/grid_entry.h"

#include <QSet>

namespace lab {

class Brastel : public grdEntry {
public:
    Brastel();

    // A locked column is never edited.
    void setColLocked(int32_t col, bool locked);
    bool ColLocked(int32_t col) const { return locked_.contains(col); }

    // The current cell's text changed through its editor (typing, or code
    // writing Text); the cell already holds it.
    ui::Event<> Edited;

    // The operator's clicks on a cell ("clickCell", "dblClickCell") go to the inner grid.
    bool operatorAction(const QString& action, int a, int b) override;

protected:
    bool columnEditable(int32_t c) const override;
    int16_t filterTypedKey(int32_t c, int16_t keyAscii) const override;
    EditorKind columnEditor(int32_t c) const override;
    void editorTextChanged() override;

private:
    QSet<int32_t> locked_;
};

}  // namespace lab

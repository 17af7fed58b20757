#pragma once
// Ornquil: the exam-entry grid of the configurable forms. It loads the rows
// of a request by itself (LoadExams on its DataConnection) into the columns
// 0 code (free text: the text line), 1 name (free text: the result), 2
// result, 3 normal range, 4 unit or flag, 5 low limit, 6 high limit, 7 a
// further value and, last, the request number of the row. Row 0 holds the
// headings. The host picks the columns that take typing (setEntryColumn).
//
//     grid = add<lab::Ornquil>("ExamEntry", 0, 1300, 10035, 3300);
//     grid->setDataConnection(ctx().Connection);
//     grid->LoadExams(ctx().RequestNum, ctx().EntryMode);
//     grid->RefreshGrid();
//     grid->AfterEdit = [this] { flag(grid->Row(), grid->Text()); };
#include "dialogs/grid_entry.h"
#include "platform/vb/variant.h"

#include <QHash>
#include <QSet>
#include <memory>

namespace ado {
class Connection;
}

namespace lab {

class Ornquil : public grdEntry {
public:
    Ornquil();

    static constexpr int kColumns = 9;

    void setDataConnection(std::shared_ptr<ado::Connection> connection) { connection_ = std::move(connection); }
    const std::shared_ptr<ado::Connection>& DataConnection() const { return connection_; }

    // The rows of the request (Mode: the entry mode, or 4 for a free-text
    // form's second grid). Without rows the grid keeps its heading row only.
    void LoadExams(const QString& RequestNum, int16_t Mode);
    // Redraws after a load (the column widths of the rows just loaded).
    void RefreshGrid();

    QString GetCell(int row, int col) const { return TextMatrix(row, col); }
    void SetCell(int row, int col, const vb::Variant& value);

    void setRowHeight(int row, int twips);
    int RowHeight(int row) const;
    int16_t MultiLineExtent() const { return multiLineExtent_; }
    void setMultiLineExtent(int16_t twips) { multiLineExtent_ = twips; }

    // Shows the edited (current) row in `colour`; &HFFFFFF is the plain look.
    void setRowHighlight(ui::Color colour, int reserved, ui::Color value);
    ui::Color RowHighlightOf(int row) const { return highlight_.value(row, 0xFFFFFF); }

    // The columns that take typing (default: the result column 2).
    void setEntryColumn(int col);

    // An edit of a cell finished (raised as the cell takes the typed text):
    // Row and Text describe it.
    ui::Event<> AfterEdit;

    bool operatorAction(const QString& action, int a, int b) override;

protected:
    void placed() override;
    bool columnEditable(int32_t c) const override;
    int16_t filterTypedKey(int32_t c, int16_t keyAscii) const override { return keyAscii; }
    EditorKind columnEditor(int32_t) const override { return EditorKind::TextOnly; }
    void editorTextChanged() override;

private:
    std::shared_ptr<ado::Connection> connection_;
    QSet<int> entryColumns_{2};
    QHash<int, ui::Color> highlight_;
    int16_t multiLineExtent_ = 0;
};

}  // namespace lab

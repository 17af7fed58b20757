#pragma once
// A search dialog: a search box over a list. Typing narrows the list (the
// text is bound as a parameter of the search procedure); Enter, a
// double-click or "Select" picks the current row; Escape or "Cancel" gives up.
#include "platform/ui/form.h"

#include <QStringList>
#include <vector>

namespace ado {
class Connection;
class Recordset;
}  // namespace ado
namespace ui {
class CheckBox;
class CommandButton;
class FlexGrid;
class Label;
class TextBox;
}  // namespace ui

namespace pelquin {

// A column of the list: the field it shows, its header and width (twips).
struct ListColumn {
    QString field;
    QString header;
    int width;
};

class SearchListForm : public ui::Form {
public:
    // listWidth: the list's width in twips (the dialog fits around it).
    SearchListForm(const QString& formName, ado::Connection& connection, std::vector<ListColumn> columns,
                   int listWidth = 8400);

    // Shows the dialog modally with `searchText` in the search box; true when
    // a row was picked.
    bool pick(const QString& searchText);
    // The picked row's value of a field of the search result ("" before a pick).
    QString picked(const QString& field) const;

    // Rows listed now (tests).
    int listedRows() const { return static_cast<int>(rows_.size()); }

protected:
    // Lists the rows for the search text (through takeRows).
    virtual void runSearch(const QString& searchText) = 0;
    // For runSearch: the rows of a recordset, every field as text (Null as "").
    void takeRows(ado::Recordset& rs);
    void setCountText(const QString& singular, const QString& plural);
    ado::Connection& connection() const { return connection_; }
    void refresh();

    ui::Label* lblSearch = nullptr;
    ui::TextBox* txtSearch = nullptr;
    ui::FlexGrid* grdList = nullptr;
    ui::Label* lblCount = nullptr;
    ui::CommandButton* cmdOK = nullptr;
    ui::CommandButton* cmdCancel = nullptr;

private:
    void choose();
    void showRows();

    ado::Connection& connection_;
    std::vector<ListColumn> columns_;
    QStringList fields_;                // of the recordset
    std::vector<QStringList> rows_;     // every field as text
    QStringList pickedRow_;
    QString singular_ = QStringLiteral("row");
    QString plural_ = QStringLiteral("rows");
};

}  // namespace pelquin

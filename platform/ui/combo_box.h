#pragma once
// ComboBox: a list with an editable text (Style vbComboDropdown) or a list to
// choose from only (vbComboDropdownList). Choosing an item, by the user or by
// setting ListIndex, raises Click; typing in the text raises Change.
#include "platform/ui/control.h"

#include <QStringList>

class QComboBox;

namespace ui {

class ComboBox : public Control {
public:
    ComboBox();

    int Style() const { return style_; }
    void setStyle(int style);  // vbComboDropdown (0) or vbComboDropdownList (2)

    void AddItem(const QString& item, int index = -1);  // at the end, or before `index`
    void RemoveItem(int index);                         // 5 when out of range
    void Clear();                                       // list and text
    int ListCount() const;
    QString List(int index) const;                      // "" out of range, as the original
    void setList(int index, const QString& text);
    int ListIndex() const;                              // -1 when none
    void setListIndex(int index);                       // raises Click; -1 clears; 380 when out of range
    int32_t ItemData(int index) const;                  // 381 when out of range
    void setItemData(int index, int32_t value);
    int NewIndex() const { return newIndex_; }          // index of the last added item
    bool Sorted() const { return sorted_; }
    void setSorted(bool on);                            // set before adding items

    // The text shown. Dropdown list: the chosen item's text; setting a text
    // that is an item chooses it, another text fails with 383 (read-only).
    QString Text() const;
    void setText(const QString& text);
    int SelStart() const;
    void setSelStart(int pos);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    bool Locked() const { return locked_; }
    void setLocked(bool on);

    // The list opening (before it shows).
    Event<> DropDown;

    QWidget* focusWidget() const override;
    // The user choosing item `index` (the operator uses it): as a click in the open list.
    void userChoose(int index);

protected:
    void applyColors() override;

private:
    void setIndexQuiet(int index);
    void onUserEdit(const QString& text);
    QComboBox* box_ = nullptr;
    int style_ = 0;
    int newIndex_ = -1;
    bool sorted_ = false;
    bool locked_ = false;
    QString lastText_;
};

}  // namespace ui

/*
 * Wraps a QComboBox as a form control with a list, a number for each item and, unless the style is
 * list-only, an editable text. The box's signals are blocked while code changes its list or text,
 * and the methods then raise Click or Change themselves where one is due. User actions run their
 * handlers inside guarded, while errors from handlers raised by setListIndex and setText reach the
 * caller. lastText_ holds the text last set, chosen or typed, so that an edit which leaves it the
 * same raises no Change.
 */
#include "platform/ui/combo_box.h"

#include "platform/ui/boundary.h"
#include "platform/vb/error.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <functional>

namespace ui {

namespace {

// Kept apart from Qt::UserRole, the role QComboBox uses for item data by default; reads and writes
// must both name this one.
constexpr int DataRole = Qt::UserRole + 1;

// The drop-down list is made when it first drops down (in the box's font
// then): a font given to the box before that would make it at once.
class VbComboBox : public QComboBox {
public:
    VbComboBox(ComboBox* owner, std::function<void(QWidget*)> adoptList)
        : owner_(owner), adoptList_(std::move(adoptList)) {}

    // DropDown runs before the list is shown, so a handler can still fill it. If the handler
    // fails, the error is shown and the list opens all the same.
    void showPopup() override {
        guarded([this] { owner_->DropDown(); });
        adoptList_(view());
        QComboBox::showPopup();
    }

protected:
    void changeEvent(QEvent* e) override {
        // findChild only looks for a list, whereas view() would create one.
        if (e->type() == QEvent::FontChange && !findChild<QAbstractItemView*>()) {
            QWidget::changeEvent(e);
            return;
        }
        QComboBox::changeEvent(e);
    }

private:
    ComboBox* owner_;
    std::function<void(QWidget*)> adoptList_;
};

}  // namespace

ComboBox::ComboBox() : Control(QStringLiteral("ComboBox")) {
    setBackColor(vbWindowBackground);
    setForeColor(vbWindowText);
    box_ = new VbComboBox(this, [this](QWidget* list) { adopt(list); });
    box_->setFocusPolicy(Qt::StrongFocus);
    box_->setInsertPolicy(QComboBox::NoInsert);
    box_->setMaxVisibleItems(8);
    attach(box_);
    setStyle(vbComboDropdown);
    // Qt emits activated only for a choice made by the user, so an index set by code does not
    // arrive here.
    QObject::connect(box_, &QComboBox::activated, box_, [this](int) {
        lastText_ = Text();
        guarded([this] { Click(); });
    });

    addProperty(QStringLiteral("Text"), [this] { return vb::Variant(Text()); },
                [this](const vb::Variant& v) { setText(v.toString()); });
    addProperty(QStringLiteral("ListIndex"), [this] { return vb::Variant(int16_t(ListIndex())); },
                [this](const vb::Variant& v) { setListIndex(v.toInteger()); });
    addProperty(QStringLiteral("ListCount"), [this] { return vb::Variant(int16_t(ListCount())); });
    addProperty(QStringLiteral("NewIndex"), [this] { return vb::Variant(int16_t(newIndex_)); });
    addProperty(QStringLiteral("Style"), [this] { return vb::Variant(int16_t(style_)); });
    addProperty(QStringLiteral("Locked"), [this] { return vb::Variant(locked_); },
                [this](const vb::Variant& v) { setLocked(v.toBool()); });
    addProperty(QStringLiteral("SelStart"), [this] { return vb::Variant(int32_t(SelStart())); },
                [this](const vb::Variant& v) { setSelStart(v.toLong()); });
    addProperty(QStringLiteral("SelLength"), [this] { return vb::Variant(int32_t(SelLength())); },
                [this](const vb::Variant& v) { setSelLength(v.toLong()); });
    // A missing or empty second argument becomes -1, which lets AddItem pick the place.
    addMethod(QStringLiteral("AddItem"), [this](com::Args& a) {
        requireArgs(a, 1, 2);
        AddItem(a[0].toString(), a.size() > 1 && !a[1].isEmpty() ? a[1].toInteger() : -1);
        return vb::Variant();
    });
    addMethod(QStringLiteral("RemoveItem"), [this](com::Args& a) {
        requireArgs(a, 1, 1);
        RemoveItem(a[0].toInteger());
        return vb::Variant();
    });
    addMethod(QStringLiteral("Clear"), [this](com::Args&) {
        Clear();
        return vb::Variant();
    });
    addMethod(QStringLiteral("List"), [this](com::Args& a) {
        requireArgs(a, 1, 1);
        return vb::Variant(List(a[0].toInteger()));
    });
    addMethod(QStringLiteral("ItemData"), [this](com::Args& a) {
        requireArgs(a, 1, 1);
        return vb::Variant(ItemData(a[0].toInteger()));
    });
}

QWidget* ComboBox::focusWidget() const { return box_; }

void ComboBox::applyColors() {
    QPalette p = box_->palette();
    setRoleColor(p, QPalette::Base, BackColor());
    setRoleColor(p, QPalette::Text, ForeColor());
    setRoleColor(p, QPalette::Button, BackColor());
    setRoleColor(p, QPalette::ButtonText, ForeColor());
    box_->setPalette(p);
}

// Every style but vbComboDropdownList gets a line edit. Leaving the editable state deletes that
// line edit, so coming back builds a new one, and the lock, the adoption and the connection have
// to be set up again.
void ComboBox::setStyle(int style) {
    style_ = style;
    const bool editable = style != vbComboDropdownList;
    if (box_->isEditable() == editable) return;
    if (!editable) {
        box_->setEditable(false);
        return;
    }
    // No completion (the original has none); a line edit that has a completer
    // already keeps the box from making one over its list.
    auto* le = new QLineEdit;
    le->setCompleter(new QCompleter(le));
    box_->setLineEdit(le);
    box_->setCompleter(nullptr);
    le->setReadOnly(locked_);
    adopt(le);
    // textEdited reports typing only; text set by code does not come through here.
    QObject::connect(le, &QLineEdit::textEdited, le, [this](const QString& t) { onUserEdit(t); });
}

void ComboBox::onUserEdit(const QString& text) {
    if (text == lastText_) return;
    lastText_ = text;
    guarded([this] { Change(); });
}

// A negative index appends, or in a sorted box finds the place by scanning. With "Ann" and "Cy"
// listed, "bob" passes "Ann", stops at "Cy" and goes in at 1; an equal item goes after those
// already there. An explicit index is used as given, even in a sorted box.
void ComboBox::AddItem(const QString& item, int index) {
    if (index > ListCount()) throw vb::Error(5, QStringLiteral("Invalid procedure call or argument"));
    const QString keep = box_->isEditable() ? box_->currentText() : QString();
    const int current = box_->currentIndex();
    int at = index;
    if (at < 0) {
        at = ListCount();
        if (sorted_) {
            at = 0;
            while (at < ListCount() && List(at).compare(item, Qt::CaseInsensitive) <= 0) ++at;
        }
    }
    box_->blockSignals(true);
    box_->insertItem(at, item);
    box_->setItemData(at, 0, DataRole);
    // Adding an item chooses nothing, and keeps the typed text.
    if (current < 0) {
        box_->setCurrentIndex(-1);
        if (box_->isEditable()) box_->setEditText(keep);
    }
    box_->blockSignals(false);
    // In a sorted box the caller cannot know the place beforehand; NewIndex reports it, for
    // instance to set ItemData.
    newIndex_ = at;
}

// Raises neither Click nor Change, even when the removed item was the chosen one.
void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) throw vb::Error(5, QStringLiteral("Invalid procedure call or argument"));
    box_->blockSignals(true);
    box_->removeItem(index);
    box_->blockSignals(false);
}

void ComboBox::Clear() {
    box_->blockSignals(true);
    box_->clear();
    if (box_->isEditable()) box_->setEditText(QString());
    box_->blockSignals(false);
    lastText_.clear();
}

int ComboBox::ListCount() const { return box_->count(); }

// An index outside the list reads as empty text, while setList and the ItemData pair fail with
// 381.
QString ComboBox::List(int index) const {
    if (index < 0 || index >= ListCount()) return QString();
    return box_->itemText(index);
}

void ComboBox::setList(int index, const QString& text) {
    if (index < 0 || index >= ListCount()) throw vb::Error(381, QStringLiteral("Invalid property array index"));
    box_->setItemText(index, text);
}

// An editable box can keep its current index while the user types over the item. If "Blue" was
// chosen and the text now reads "Blu", no item counts as chosen and the result is -1.
int ComboBox::ListIndex() const {
    if (box_->isEditable() && box_->currentIndex() >= 0 && box_->currentText() != box_->itemText(box_->currentIndex()))
        return -1;
    return box_->currentIndex();
}

// Moves the choice without raising an event; callers raise Click themselves.
void ComboBox::setIndexQuiet(int index) {
    box_->blockSignals(true);
    box_->setCurrentIndex(index);
    if (index < 0 && box_->isEditable()) box_->setEditText(QString());
    box_->blockSignals(false);
    lastText_ = Text();
}

// The old index must be read before the change. Click is raised even when the same item is set
// again; only going from no choice to no choice (-1 to -1) is silent.
void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= ListCount()) throw vb::Error(380, QStringLiteral("Invalid property value"));
    const int before = ListIndex();
    setIndexQuiet(index);
    if (index >= 0 || before >= 0) Click();
}

int32_t ComboBox::ItemData(int index) const {
    if (index < 0 || index >= ListCount()) throw vb::Error(381, QStringLiteral("Invalid property array index"));
    return box_->itemData(index, DataRole).toInt();
}

void ComboBox::setItemData(int index, int32_t value) {
    if (index < 0 || index >= ListCount()) throw vb::Error(381, QStringLiteral("Invalid property array index"));
    box_->setItemData(index, value, DataRole);
}

// Affects later AddItem calls that give no index; items already listed are not reordered.
void ComboBox::setSorted(bool on) { sorted_ = on; }

QString ComboBox::Text() const { return box_->currentText(); }

// A list-only box picks the first item that matches in any case, raising Click and not Change, and
// text matching no item fails with 383 unless it is empty and nothing is chosen. An editable box
// takes any text but selects the item only on an exact match: "red" against a listed "Red" leaves
// the index at -1 and the text as "red".
void ComboBox::setText(const QString& text) {
    int match = -1;
    for (int i = 0; i < ListCount(); ++i)
        if (List(i).compare(text, Qt::CaseInsensitive) == 0) {
            match = i;
            break;
        }
    if (!box_->isEditable()) {
        if (match < 0) {
            if (text.isEmpty() && ListIndex() < 0) return;
            throw vb::Error(383, QStringLiteral("'Text' property is read-only"));
        }
        if (match != ListIndex()) setListIndex(match);
        return;
    }
    if (text == Text()) return;
    box_->blockSignals(true);
    if (match >= 0 && List(match) == text)
        box_->setCurrentIndex(match);
    else
        box_->setCurrentIndex(-1);
    // Must follow setCurrentIndex, which rewrites the edit text itself.
    box_->setEditText(text);
    box_->blockSignals(false);
    lastText_ = text;
    Change();
}

// With characters 2 to 5 selected the cursor may stand at 5, so the selection's start is asked for
// first. A list-only box has no line edit and answers 0.
int ComboBox::SelStart() const {
    QLineEdit* le = box_->lineEdit();
    if (!le) return 0;
    return le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
}
// Moving the cursor also drops any selection, so SelStart has to be set before SelLength.
void ComboBox::setSelStart(int pos) {
    if (QLineEdit* le = box_->lineEdit()) le->setCursorPosition(pos);
}
int ComboBox::SelLength() const {
    QLineEdit* le = box_->lineEdit();
    return le ? int(le->selectedText().size()) : 0;
}
void ComboBox::setSelLength(int length) {
    if (QLineEdit* le = box_->lineEdit()) le->setSelection(SelStart(), length);
}
QString ComboBox::SelText() const {
    QLineEdit* le = box_->lineEdit();
    return le ? le->selectedText() : QString();
}

// A list-only box has no line edit to make read-only, so it stops taking the mouse instead.
void ComboBox::setLocked(bool on) {
    locked_ = on;
    if (QLineEdit* le = box_->lineEdit()) le->setReadOnly(on);
    box_->setAttribute(Qt::WA_TransparentForMouseEvents, on && !box_->isEditable());
}

// Follows the course of a user's choice: DropDown, the new index, Click. Each handler is guarded
// on its own, so a failing DropDown does not prevent the choice, and the quiet setter keeps Click
// to a single call.
void ComboBox::userChoose(int index) {
    if (locked_ || index < 0 || index >= ListCount()) return;
    guarded([this] { DropDown(); });
    setIndexQuiet(index);
    guarded([this] { Click(); });
}

}  // namespace ui

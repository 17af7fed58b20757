#pragma once
// The check boxes, option buttons and captioned fields of the two Pap smear
// forms, and a choice's state read and set alike for either kind: ticked
// or selected is "chosen". Setting a choice raises its Click when the state
// changes, as a user's click does.
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

namespace ui {
class CheckBox;
class Container;
class Control;
class DTPicker;
class Form;
class Frame;
class Label;
class OptionButton;
class TabControl;
class TextBox;
}  // namespace ui

namespace lab {

// Member `index` of the check-box (option-button) array `name`; one row high.
ui::CheckBox* addCheck(ui::Form& form, const char* name, int index, const QString& caption, int left, int top,
                       int width, ui::Container* in);
ui::OptionButton* addOption(ui::Form& form, const char* name, int index, const QString& caption, int left, int top,
                            int width, ui::Container* in);
// A single check box or text box with its own name.
ui::CheckBox* addSingleCheck(ui::Form& form, const char* name, const QString& caption, int left, int top, int width,
                             ui::Container* in);
ui::TextBox* addText(ui::Form& form, const char* name, int left, int top, int width, ui::Container* in);
// A caption label, vertically centred on a field of the same top.
ui::Label* addCaption(ui::Form& form, const QString& name, const QString& caption, int left, int top, int width,
                      ui::Container* in);

// A captioned frame (an empty caption: an untitled frame).
ui::Frame* addFrame(ui::Form& form, const char* name, const QString& caption, int left, int top, int width, int height,
                    ui::Container* in);
// A tab control with one page per caption, all in one row, showing the first.
ui::TabControl* addTabs(ui::Form& form, const char* name, int left, int top, int width, int height,
                        const QStringList& captions);
// A date picker ("MM/dd/yyyy") and its time picker beside it ("HH:mm:ss AM/PM").
void addPickerPair(ui::Form& form, const char* dateName, const char* timeName, ui::DTPicker*& date, ui::DTPicker*& time,
                   int left, int top, ui::Container* in);

inline constexpr int kChoiceRow = 300;  // twips between two choices
inline constexpr int kFieldHeight = 300;
inline constexpr int kPickerPairWidth = 2900;

// A run of choices of one array, one under the other, `row` apart.
template <std::size_t N>
void addOptionColumn(ui::Form& form, const char* name, std::array<ui::OptionButton*, N>& into,
                     const std::array<const char*, N>& captions, int left, int top, int width, ui::Container* in,
                     int row = kChoiceRow) {
    for (std::size_t i = 0; i < N; ++i)
        into[i] = addOption(form, name, int(i), QString::fromUtf8(captions[i]), left, top + int(i) * row, width, in);
}
template <std::size_t N>
void addCheckColumn(ui::Form& form, const char* name, std::array<ui::CheckBox*, N>& into,
                    const std::array<const char*, N>& captions, int left, int top, int width, ui::Container* in,
                    int row = kChoiceRow) {
    for (std::size_t i = 0; i < N; ++i)
        into[i] = addCheck(form, name, int(i), QString::fromUtf8(captions[i]), left, top + int(i) * row, width, in);
}

// A check box counts as chosen when its state is 1; an option when selected.
bool isChosen(const ui::Control* choice);
void setChosen(ui::Control* choice, bool on);

}  // namespace lab

/*
 * Creates the controls of the Pap smear screens and reads or sets a choice without the caller
 * knowing its kind. Each builder has the form create the control under the given name and
 * container, applies the caption or format, and hands the pointer back for the caller to store.
 * The form classes lay out their pages with these builders and later pass the stored pointers to
 * isChosen and setChosen.
 */
#include "forms/pathology/papsmear/choice_controls.h"

#include "forms/frame/result_header.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/tab_control.h"
#include "platform/ui/check_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"

namespace lab {

namespace {
// Less than kChoiceRow, so stacked choices keep a gap of 300 - 270 = 30 twips.
constexpr int kChoiceHeight = 270;
}

ui::CheckBox* addCheck(ui::Form& form, const char* name, int index, const QString& caption, int left, int top,
                       int width, ui::Container* in) {
    auto* c = form.addArray<ui::CheckBox>(QString::fromLatin1(name), index, left, top, width, kChoiceHeight, in);
    c->setCaption(caption);
    return c;
}

ui::OptionButton* addOption(ui::Form& form, const char* name, int index, const QString& caption, int left, int top,
                            int width, ui::Container* in) {
    auto* o = form.addArray<ui::OptionButton>(QString::fromLatin1(name), index, left, top, width, kChoiceHeight, in);
    o->setCaption(caption);
    return o;
}

ui::CheckBox* addSingleCheck(ui::Form& form, const char* name, const QString& caption, int left, int top, int width,
                             ui::Container* in) {
    auto* c = form.add<ui::CheckBox>(QString::fromLatin1(name), left, top, width, kChoiceHeight, in);
    c->setCaption(caption);
    return c;
}

ui::TextBox* addText(ui::Form& form, const char* name, int left, int top, int width, ui::Container* in) {
    return form.add<ui::TextBox>(QString::fromLatin1(name), left, top, width, kFieldHeight, in);
}

ui::Label* addCaption(ui::Form& form, const QString& name, const QString& caption, int left, int top, int width,
                      ui::Container* in) {
    // For a field at top 480, which ends at 780, the label runs from 510 to 765.
    auto* l = form.add<ui::Label>(name, left, top + 30, width, 255, in);
    l->setCaption(caption);
    return l;
}

ui::Frame* addFrame(ui::Form& form, const char* name, const QString& caption, int left, int top, int width, int height,
                    ui::Container* in) {
    auto* f = form.add<ui::Frame>(QString::fromLatin1(name), left, top, width, height, in);
    f->setCaption(caption);
    return f;
}

ui::TabControl* addTabs(ui::Form& form, const char* name, int left, int top, int width, int height,
                        const QStringList& captions) {
    auto* tabs = form.add<ui::TabControl>(QString::fromLatin1(name), left, top, width, height);
    // The tab count is set before the captions, since each caption needs its tab to exist.
    tabs->setTabs(int(captions.size()));
    tabs->setTabsPerRow(int(captions.size()));
    for (int i = 0; i < int(captions.size()); ++i) tabs->setTabCaption(i, captions[i]);
    return tabs;
}

// Both pointers are written through the references, so the caller's fields are set on return. The
// time picker starts 1400 to the right of the date and is 2900 - 1350 - 50 = 1500 wide, which
// makes the pair exactly kPickerPairWidth.
void addPickerPair(ui::Form& form, const char* dateName, const char* timeName, ui::DTPicker*& date, ui::DTPicker*& time,
                   int left, int top, ui::Container* in) {
    constexpr int kDateWidth = 1350;
    date = form.add<ui::DTPicker>(QString::fromLatin1(dateName), left, top, kDateWidth, kFieldHeight, in);
    ResultHeader::asDatePicker(date);
    time = form.add<ui::DTPicker>(QString::fromLatin1(timeName), left + kDateWidth + 50, top,
                                  kPickerPairWidth - kDateWidth - 50, kFieldHeight, in);
    ResultHeader::asTimePicker(time);
}

// A null pointer fails both casts and reads as not chosen, as does a control of another kind.
bool isChosen(const ui::Control* choice) {
    if (const auto* c = dynamic_cast<const ui::CheckBox*>(choice)) return c->Value() == 1;
    if (const auto* o = dynamic_cast<const ui::OptionButton*>(choice)) return o->Value();
    return false;
}

// Null and controls of other kinds are left alone. The check box takes a number and the option
// button a bool, hence the two branches.
void setChosen(ui::Control* choice, bool on) {
    if (auto* c = dynamic_cast<ui::CheckBox*>(choice)) {
        c->setValue(on ? 1 : 0);
    } else if (auto* o = dynamic_cast<ui::OptionButton*>(choice)) {
        o->setValue(on);
    }
}

}  // namespace lab

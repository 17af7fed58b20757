#pragma once
// UserControl: a control made of other controls (its constituents), as the
// original's user controls. The constituents are reached through the user
// control, not by the form's names; the user control raises its own events.
// Keys typed in a constituent go to the form (KeyPreview), then to the user
// control's own preview (KeyPreview here), then to the constituent.
//
//     class GridEntry : public ui::UserControl {
//     public:
//         GridEntry() : UserControl("grdEntry") {
//             txtEntry = add<ui::TextBox>("txtEntry", 0, 0, 1200, 285);
//             txtEntry->KeyPress = [this](int16_t& k) { KeyPress(k); };  // raise to the host first
//         }
//         ui::TextBox* txtEntry = nullptr;
//     };
//
// Constituents may be added in the constructor or later; the form's
// add<GridEntry>("grdResults", ...) places the whole control.
#include "platform/ui/control.h"

#include <memory>
#include <vector>

namespace ui {

class UserControl : public Control, public Container {
public:
    // kind: the control's TypeName.
    explicit UserControl(const QString& kind);
    ~UserControl() override;

    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    // The user control's preview of keys typed in its constituents (KeyPreview True).
    Event<int16_t&> PreviewKeyPress;
    Event<int16_t&, int16_t&> PreviewKeyDown;

    // A constituent, positioned in the user control (twips).
    template <class T>
    T* add(const QString& name, int left, int top, int width, int height, Container* in = nullptr) {
        auto c = std::make_shared<T>();
        T* raw = c.get();
        addConstituent(c, name, -1, in, left, top, width, height);
        return raw;
    }
    Control* constituent(const QString& name, int index = -1) const;  // nullptr when missing
    std::vector<Control*> constituents() const;

    QWidget* childHost() const override;
    Form* hostForm() const override { return parentForm(); }
    Control* containerControl() override { return this; }
    QWidget* focusWidget() const override;

    // The control's area resized (Width/Height changed).
    Event<> Resize;

    // --- for the form layer
    // The focus moved to constituent `part` (GotFocus/LostFocus of the parts).
    void partFocused(Control* part);
    Control* activePart() const { return activePart_; }
    // The user control was placed on `form`: its parts belong to it too.
    void adoptForm(Form* form);

private:
    void addConstituent(std::shared_ptr<Control> c, const QString& name, int index, Container* in, int left, int top,
                        int width, int height);
    std::vector<std::shared_ptr<Control>> parts_;
    bool keyPreview_ = false;
    Control* activePart_ = nullptr;
};

}  // namespace ui

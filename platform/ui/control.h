#pragma once
// The base of every control a form holds: the members all controls share
// (Name, Index, Enabled, Visible, position and size in twips, colours,
// font, Tag, ToolTipText, TabIndex, SetFocus) and the events most controls
// raise. A control is also a com::Dispatch, so shared procedures can reach
// it and its members by name (form.get("cmdSave") then put("Enabled", false)).
//
// Controls are made by their form (Form::add) and live as long as it does.
// Positions are relative to the control's container (the form, a frame, a
// picture box or a tab page), in twips.
#include "platform/com/dispatch.h"
#include "platform/ui/constants.h"
#include "platform/ui/event.h"
#include "platform/ui/units.h"

#include <QPointer>
#include <QWidget>
#include <QString>
#include <cstdint>

namespace ui {

class Form;
class Control;

// What controls sit in: the form, a frame, a picture box, a tab page, a user control.
class Container {
public:
    virtual ~Container() = default;
    // The widget that the contained controls' widgets are children of.
    virtual QWidget* childHost() const = 0;
    // The form the container belongs to.
    virtual Form* hostForm() const = 0;
    // The container as a control (nullptr for the form itself).
    virtual Control* containerControl() { return nullptr; }
};

class Control : public com::Dispatch {
public:
    ~Control() override;

    // --- identity
    const QString& Name() const { return name_; }
    int Index() const { return index_; }  // -1 unless a member of a control array
    bool isArrayMember() const { return index_ >= 0; }
    Form* parentForm() const { return form_; }
    Container* container() const { return container_; }
    // "TextBox", "ComboBox", "MSHFlexGrid" ... (the original's TypeName).
    QString className() const override { return kind_; }
    // The positioned Qt widget (for pictures, tests and special layouts).
    QWidget* widget() const { return widget_; }

    // --- common properties
    bool Enabled() const { return enabled_; }
    virtual void setEnabled(bool on);
    bool Visible() const { return visible_; }
    virtual void setVisible(bool on);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    // Move(Left, Top, Width, Height); a negative Width or Height keeps the current one.
    void Move(int left, int top, int width = -1, int height = -1);

    int TabIndex() const { return tabIndex_; }
    void setTabIndex(int index);  // renumbers the others as the original does
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool on) { tabStop_ = on; }
    // When False, leaving another control for this one runs no Validate.
    bool CausesValidation() const { return causesValidation_; }
    void setCausesValidation(bool on) { causesValidation_ = on; }

    Color ForeColor() const { return foreColor_; }
    virtual void setForeColor(Color c);
    Color BackColor() const { return backColor_; }
    virtual void setBackColor(Color c);

    QString FontName() const;
    void setFontName(const QString& family);
    double FontSize() const;
    void setFontSize(double points);
    bool FontBold() const;
    void setFontBold(bool on);
    bool FontItalic() const;
    void setFontItalic(bool on);
    bool FontUnderline() const;
    void setFontUnderline(bool on);

    const QString& Tag() const { return tag_; }
    void setTag(const QString& t) { tag_ = t; }
    QString ToolTipText() const;
    void setToolTipText(const QString& t);
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);

    // Moves the focus here (Validate of the control being left runs first and
    // may keep the focus there). Fails with 5 when the control cannot take the
    // focus (hidden, disabled, or in a disabled frame), as the original does.
    void SetFocus();
    void Refresh();
    void ZOrder(int position = 0);  // 0 to the front, 1 to the back

    // True while the keyboard focus is in this control (for a user control: in it or one of its parts).
    bool hasFocus() const;
    // Could take the focus now: a focusable kind, visible and enabled with all its containers.
    bool canFocus() const;
    // A kind that ever takes the focus (labels, frames and images do not).
    virtual bool focusable() const { return true; }

    // Enter moves to the next field as Tab would (Validate runs). The key
    // still reaches KeyPress/KeyDown first and is not cancelled. Forms turn it
    // on for all single-line fields at once with Form::setEnterMovesNext.
    void setEnterMovesNext(bool on) { enterMovesNext_ = on ? 1 : 0; }
    bool enterMovesNext() const;

    // --- events (a kind that never raises one leaves it unused)
    Event<> Click;
    Event<> DblClick;
    Event<> Change;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<int16_t&> KeyPress;                 // KeyAscii: 0 cancels, a new value replaces
    Event<int16_t&, int16_t&> KeyDown;        // KeyCode, Shift
    Event<int16_t&, int16_t&> KeyUp;
    Event<bool&> Validate;                    // Cancel keeps the focus here
    Event<int16_t, int16_t, float, float> MouseDown;  // Button, Shift, X, Y (twips)
    Event<int16_t, int16_t, float, float> MouseUp;
    Event<int16_t, int16_t, float, float> MouseMove;

    // --- for the form layer and control writers
    // The widget that takes the keyboard focus (the editor inside a combo box ...).
    virtual QWidget* focusWidget() const;
    // Enter is the control's own key (multi-line fields, buttons, grids): never moves to the next field.
    virtual bool ownsEnterKey() const { return false; }
    // Buttons: Enter or Space on the focused control clicks it.
    virtual bool isButton() const { return false; }
    // A user click, raised through the boundary (buttons, pictures and labels call it).
    void userClick();
    // Click (and DblClick) raised by the form layer for mouse clicks on the
    // control (labels, pictures, text boxes); other kinds raise their own.
    virtual bool raisesClickOnRelease() const { return false; }
    // The caption whose "&x" gives the control's access key ("" when none).
    virtual QString accessKeyCaption() const { return {}; }
    // True when Alt+ch is the control's access key (default: the "&x" of
    // accessKeyCaption(); a kind with several captions, as the tab control, decides itself).
    virtual bool takesAccessKey(QChar ch) const { return captionHasAccessKey(accessKeyCaption(), ch); }
    static bool captionHasAccessKey(const QString& caption, QChar ch);
    // Alt+access key: moves the focus here (buttons then click, labels and frames
    // move it to the next control in tab order).
    virtual void accessKeyPressed();
    // Actions the scripted operator asks of a kind beyond clicks and keys
    // ("clickCell"/"dblClickCell" row, col; "clickTab" tab; "spin" 1 up / 0 down).
    // False when the kind has no such action.
    virtual bool operatorAction(const QString& /*action*/, int /*a*/, int /*b*/) { return false; }

protected:
    // kind: the TypeName ("TextBox"). Subclasses make their widget and call attach().
    explicit Control(const QString& kind);
    // Hands the control's widget to the base (it becomes a child of the container on placing).
    void attach(QWidget* w);
    // Called when the control has been placed on its form (name, index and container set).
    virtual void placed() {}
    // Re-applies colours after a change (subclasses with inner widgets override).
    virtual void applyColors();
    // A role of a widget's palette in the control's colour. A text role keeps the
    // system's grey for the disabled state: a control that takes no input (its own
    // Enabled off, or its frame's) looks so, as Windows draws it.
    static void setRoleColor(QPalette& p, QPalette::ColorRole role, Color c);
    // Marks an extra widget (an inner editor, a button part) as belonging to this control.
    void adopt(QWidget* w);

private:
    friend class Form;
    friend class UserControl;
    friend struct ControlAccess;
    void place(Form* form, Container* container, const QString& name, int index);
    void applyGeometry();

    QString kind_;
    QString name_;
    int index_ = -1;
    Form* form_ = nullptr;
    Container* container_ = nullptr;
    QPointer<QWidget> widget_;
    bool enabled_ = true;
    bool visible_ = true;
    int left_ = 0, top_ = 0, width_ = 1200, height_ = 375;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    bool causesValidation_ = true;
    int enterMovesNext_ = -1;  // -1: as the form says
    Color foreColor_ = vbWindowText;
    Color backColor_ = vbWindowBackground;
    QString tag_;
    int mousePointer_ = 0;
};

}  // namespace ui

#pragma once
// A window form as the original's: made in code, loaded when its Top or Left
// is first set (or by Load/Show), shown modeless or modally (nested modal
// loops), hidden, unloaded. Sizes and positions in twips, colours &HBBGGRR.
// A form is a com::Dispatch: its public methods and properties are called by
// name (addMethod/addProperty in the constructor), and its controls are
// reached by name: get("cmdSave") gives the control, invoke("txtResult", {3})
// a control array member; a missing name fails with 438.
//
// Forms are always made with std::make_shared (they are reference-counted
// objects that can sit in a vb::Variant). Make the controls in the
// constructor (the design); Form_Load runs at each load.
//
// See ui.h for a whole example form and a test that drives it.
#include "platform/com/dispatch.h"
#include "platform/ui/constants.h"
#include "platform/ui/control.h"
#include "platform/ui/event.h"
#include "platform/ui/units.h"

#include <QString>
#include <memory>
#include <vector>

class QWidget;
class QEventLoop;

namespace ui {

class Form : public com::Dispatch, public Container {
public:
    // formName: the class name ("frmWithCutOff"); the operator finds forms by it.
    explicit Form(const QString& formName);
    ~Form() override;

    QString className() const override { return name_; }
    const QString& Name() const { return name_; }

    // --- life
    // Loads the form (runs Form_Load) unless it is loaded. Errors of Form_Load reach the caller.
    void Load();
    bool isLoaded() const { return loaded_; }
    // vbModeless returns at once; vbModal returns when the form is hidden or
    // unloaded. Showing a form modally that is shown already fails with 400.
    // (On the offscreen platform a modal form with no scripted operator is
    // closed after 10 s with a logged message, so a forgetful test cannot hang.)
    void Show(int style = vbModeless, Form* owner = nullptr);
    void Hide();
    // Runs Form_QueryUnload (vbFormCode) and Form_Unload; either may cancel
    // (returns false). Ends the form's modal loop. A later Load or Show loads it again.
    bool Unload();
    bool isShown() const;       // visible on screen
    bool isShownModal() const;  // inside its own modal loop

    // --- properties
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    // Outer position and size (frame included), twips. Setting Top or Left loads the form.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int left, int top, int width = -1, int height = -1);
    // The inner (client) area, twips; controls are placed in it.
    int ScaleWidth() const;
    int ScaleHeight() const;
    void setClientSize(int widthTwips, int heightTwips);

    Color BackColor() const { return backColor_; }
    void setBackColor(Color c);
    Color ForeColor() const { return foreColor_; }
    void setForeColor(Color c) { foreColor_ = c; }
    // The form's key handlers see every key first (before the control's).
    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);  // vbHourglass (11), vbDefault (0) ...
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);  // vbBSNone, vbFixedSingle, vbSizable, vbFixedDialog ...
    bool ControlBox() const { return controlBox_; }
    void setControlBox(bool on);
    bool MinButton() const { return minButton_; }
    void setMinButton(bool on);
    bool MaxButton() const { return maxButton_; }
    void setMaxButton(bool on);
    int WindowState() const;
    void setWindowState(int state);  // vbNormal, vbMinimized, vbMaximized
    int StartUpPosition() const { return startUpPosition_; }
    void setStartUpPosition(int pos);  // vbStartUpManual, vbStartUpOwner, vbStartUpScreen
    bool Enabled() const;
    void setEnabled(bool on);
    bool Visible() const { return isShown(); }
    const QString& Tag() const { return tag_; }
    void setTag(const QString& t) { tag_ = t; }
    QString FontName() const;
    void setFontName(const QString& family);
    double FontSize() const;
    void setFontSize(double points);
    // The control with the focus (the last one that had it while the form is not active).
    Control* ActiveControl() const { return activeControl_; }

    // Enter in every single-line field, combo box and picker moves to the
    // next field as Tab would (a control can override with setEnterMovesNext).
    void setEnterMovesNext(bool on) { enterMovesNext_ = on; }
    bool enterMovesNext() const { return enterMovesNext_; }
    // Moves the focus to the next (or previous) control in tab order, as Tab
    // does: Validate of the control being left runs and may keep the focus.
    void NextField(bool forward = true);

    // --- controls
    // A control named `name`, at Left/Top/Width/Height in twips, inside
    // `in` (a frame, picture box or tab page) or on the form.
    template <class T>
    T* add(const QString& name, int left, int top, int width, int height, Container* in = nullptr) {
        auto c = std::make_shared<T>();
        T* raw = c.get();
        addControl(c, name, -1, in, left, top, width, height);
        return raw;
    }
    // Member `index` of the control array `name`.
    template <class T>
    T* addArray(const QString& name, int index, int left, int top, int width, int height, Container* in = nullptr) {
        auto c = std::make_shared<T>();
        T* raw = c.get();
        addControl(c, name, index, in, left, top, width, height);
        return raw;
    }
    // A control by name (case-insensitive): 438 when no control has the name;
    // for an array, 340 when the index is not a member.
    Control* controls(const QString& name) const;
    Control* controls(const QString& name, int index) const;
    // The same, typed: 13 when the control is of another kind.
    template <class T>
    T* control(const QString& name, int index = -1) const {
        auto* c = dynamic_cast<T*>(index < 0 ? controls(name) : controls(name, index));
        if (!c) throwTypeMismatch(name);
        return c;
    }
    // nullptr when missing.
    Control* findControl(const QString& name, int index = -1) const;
    // All controls in the order they were made.
    std::vector<Control*> allControls() const;
    // The members of a control array by ascending index.
    std::vector<Control*> controlArray(const QString& name) const;
    // Takes a control made at run time off the form (the original's Unload of an array member).
    void removeControl(Control* c);

    // --- Container
    QWidget* childHost() const override;
    Form* hostForm() const override { return const_cast<Form*>(this); }

    // The Qt window (tests, pictures, parenting Qt dialogs).
    QWidget* window() const;

    // --- late binding: the form's own members, then its controls by name
    vb::Variant invoke(const QString& member, com::Args& args) override;
    vb::Variant get(const QString& prop) override;
    void put(const QString& prop, const vb::Variant& value) override;

    // --- events raised as a handler would be (after the virtual procedure)
    Event<> onLoad;
    Event<> onActivate;
    Event<> onResize;
    Event<> onClick;
    Event<int16_t&> onKeyPress;
    Event<int16_t&, int16_t&> onKeyDown;
    Event<int16_t&, int16_t&> onKeyUp;
    Event<int16_t&, int16_t> onQueryUnload;  // Cancel, UnloadMode
    Event<int16_t&> onUnload;                 // Cancel

protected:
    // The form's event procedures; the defaults do nothing.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_Click() {}
    virtual void Form_KeyPress(int16_t& /*KeyAscii*/) {}
    virtual void Form_KeyDown(int16_t& /*KeyCode*/, int16_t& /*Shift*/) {}
    virtual void Form_KeyUp(int16_t& /*KeyCode*/, int16_t& /*Shift*/) {}
    virtual void Form_QueryUnload(int16_t& /*Cancel*/, int16_t /*UnloadMode*/) {}
    virtual void Form_Unload(int16_t& /*Cancel*/) {}

private:
    friend struct FormAccess;
    void addControl(std::shared_ptr<Control> c, const QString& name, int index, Container* in, int left, int top,
                    int width, int height);
    [[noreturn]] void throwTypeMismatch(const QString& name) const;
    void registerMembers();
    void applyWindowFlags();

    QString name_;
    QString caption_;
    QString tag_;
    QWidget* window_ = nullptr;
    QEventLoop* modalLoop_ = nullptr;
    std::vector<std::shared_ptr<Control>> controls_;
    Control* activeControl_ = nullptr;
    bool loaded_ = false;
    bool loading_ = false;
    bool keyPreview_ = false;
    bool enterMovesNext_ = false;
    bool controlBox_ = true, minButton_ = true, maxButton_ = true;
    int borderStyle_ = vbSizable;
    int startUpPosition_ = vbStartUpWindowsDefault;
    int windowStateWanted_ = vbNormal;
    int mousePointer_ = 0;
    int nextTabIndex_ = 0;
    Color backColor_ = vbButtonFace;
    Color foreColor_ = vbButtonText;
    int left_ = 0, top_ = 0;
    bool positioned_ = false;
};

using FormPtr = std::shared_ptr<Form>;

}  // namespace ui

#pragma once
// The scripted operator: a test says what a user does when a form or a
// message box comes up, and the nested modal loops do it when the form shows.
//
//     ui::Operator op;                        // the thread's operator while it lives
//     op.on("frmWithCutOff")                  // the next showing of that form
//         .type("txtAccNum", "A-1001")        // focus the field as a click would, type the keys
//         .press("Enter")                     // a key through the real key path
//         .click("cmdSave");                  // a mouse click (Validate may stop it)
//     op.answer(ui::vbYes);                   // the next message box: press Yes
//     op.on("frmMedTech").click("cmdOK");     // the dialog that the save opens
//     entry->Show_ResultEntry(...);           // returns when the forms have closed
//     EXPECT_EQ(op.messages().size(), 1u);
//
// Keys and clicks go through the same Qt events as a user's, so KeyPreview,
// KeyPress by reference, Validate and Enter-as-Tab work as for a user.
// Each step runs from the event loop of the form it belongs to, one after the
// other; a step that opens a modal form returns when that form has closed.
//
// A form that shows with nothing queued for it (or whose steps are used up
// while it is still open) waits `timeout` (10 s); then the operator reports
// "frmX ('Caption') is waiting for the operator with nothing queued" and
// closes it, so a test fails instead of hanging. A message box with no answer
// queued is reported at once and answered with its default button.
// Failures go to the failure handler (test_operator.h sends them to GoogleTest).
#include "platform/ui/constants.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QDialog;

namespace ui {

class Form;
class Control;

// What the operator saw.
struct MsgBoxRecord {
    QString prompt;
    QString title;   // as shown (the application title when the code gave none)
    int buttons = 0; // the buttons value (0..5)
    int icon = 0;    // 0, vbCritical, vbQuestion, vbExclamation, vbInformation
    int style = 0;   // the whole value the code passed
    int answer = 0;  // what the operator pressed
    QString form;    // the active form's name, "" when none
};
struct ShownForm {
    QString name;     // class name ("frmMedTech")
    QString caption;
    bool modal = false;
};

// What the user does during one showing of a form. Control names are the
// form's names; `index` picks a member of a control array.
class Visit {
public:
    Visit& type(const QString& control, const QString& text);
    Visit& type(const QString& control, int index, const QString& text);
    // Select what the field holds, then type: the typed text replaces it.
    Visit& fill(const QString& control, const QString& text);
    Visit& fill(const QString& control, int index, const QString& text);
    // Characters typed into whatever has the focus.
    Visit& keys(const QString& text);
    // A key by name into whatever has the focus: "Enter", "Tab", "Shift+Tab",
    // "Escape", "Backspace", "Delete", "Space", "Up", "Down", "Left", "Right",
    // "Home", "End", "PageUp", "PageDown", "F1".."F12", "Alt+S", "Ctrl+A", or one character.
    Visit& press(const QString& key);
    // Focus the control, then the key.
    Visit& press(const QString& control, const QString& key);
    // The focus into the control as the user clicking into it (Validate of the control left runs).
    Visit& focus(const QString& control, int index = -1);
    // A mouse click on the control (on press the focus moves; Validate may stop the click).
    Visit& click(const QString& control, int index = -1);
    Visit& dblClick(const QString& control, int index = -1);
    // Choose a list item of a combo box by its text (exact, then by prefix) or by list index.
    Visit& choose(const QString& combo, const QString& itemText);
    Visit& choose(const QString& combo, int listIndex);
    // A click (double-click) on a grid cell.
    Visit& clickCell(const QString& grid, int row, int col);
    Visit& dblClickCell(const QString& grid, int row, int col);
    // A click on tab `tab` of a tab control.
    Visit& clickTab(const QString& tabControl, int tab);
    // A click on the up or down arrow of a spin button.
    Visit& spin(const QString& upDown, bool up);
    // Another action a control kind offers to the operator (Control::operatorAction).
    Visit& action(const QString& control, const QString& name, int a = 0, int b = 0);
    // Any code at this point: assertions, looking at the form, more steps queued.
    Visit& run(std::function<void(Form&)> step);
    // The form's picture saved now (see picture.h); the path is printed.
    Visit& picture(const QString& path);
    // The window's close box (QueryUnload with vbFormControlMenu, then Unload).
    Visit& close();

    const QString& formName() const { return formName_; }
    bool done() const { return next_ >= steps_.size(); }

private:
    friend class Operator;
    struct Step {
        QString what;  // for messages: "click cmdSave"
        std::function<void(Form&)> act;
    };
    Visit& add(QString what, std::function<void(Form&)> act);
    QString formName_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    bool running_ = false;
};

class Operator {
public:
    Operator();
    ~Operator();  // reports visits and answers never used
    Operator(const Operator&) = delete;
    Operator& operator=(const Operator&) = delete;

    // The thread's operator, nullptr when none.
    static Operator* current();

    // The steps for the next showing of form `formName` (class name). Each
    // call is one showing; showings of one form use them in order.
    Visit& on(const QString& formName);
    // The answer to the next message box (vbOK, vbYes, vbNo, vbCancel ...),
    // optionally checking that its prompt contains `expected`.
    Operator& answer(int button, const QString& expected = QString());

    // What the user does in the next dialog of the toolkit's own (not a form
    // nor a message box) whose class inherits `className`, such as the print
    // dialog "QPrintDialog": `answer` runs once it shows and closes it (accept
    // or reject). A print dialog with nothing queued is reported and rejected,
    // so that a test fails instead of hanging.
    Operator& onDialog(const QString& className, std::function<void(QDialog&)> answer);

    void setTimeout(int ms) { timeoutMs_ = ms; }
    int timeout() const { return timeoutMs_; }

    // Records, in order.
    const std::vector<MsgBoxRecord>& messages() const { return messages_; }
    const std::vector<ShownForm>& shownForms() const { return shown_; }
    int beeps() const { return beeps_; }
    const QStringList& failures() const { return failures_; }
    void clearRecords();
    // True when every visit and answer has been used.
    bool allUsed() const;

    // Where failures go (default: the warning log and failures()).
    void setFailureHandler(std::function<void(const QString&)> handler) { onFailure_ = std::move(handler); }
    void fail(const QString& message);

    // --- called by the form layer
    void formShown(Form& form, bool modal);
    void formClosed(Form& form);
    void formDestroyed(const Form& form);
    // Returns the answer for a message box (and records it).
    int messageBox(MsgBoxRecord record, int defaultAnswer, bool& answered);
    // A dialog of the toolkit's own has shown (called by the operator's watch).
    void dialogShown(QDialog& dialog);
    void beeped() { ++beeps_; }
    // Runs the modal loop's watchdog: true when the form must be closed.
    bool waitingTooLong(Form& form, int waitedMs);

private:
    struct Answer {
        int button;
        QString expected;
    };
    void schedule(Form& form);
    void step(Form& form);
    Visit* visitFor(const Form& form);

    Operator* previous_ = nullptr;
    std::deque<std::unique_ptr<Visit>> pending_;  // not yet bound to a showing
    std::vector<std::pair<const Form*, std::unique_ptr<Visit>>> bound_;
    std::deque<Answer> answers_;
    std::deque<std::pair<QString, std::function<void(QDialog&)>>> dialogs_;
    std::unique_ptr<QObject> dialogWatch_;
    std::vector<MsgBoxRecord> messages_;
    std::vector<ShownForm> shown_;
    QStringList failures_;
    std::function<void(const QString&)> onFailure_;
    std::vector<std::pair<const Form*, int>> lastBusy_;
    std::unique_ptr<QObject> anchor_;
    int beeps_ = 0;
    int timeoutMs_ = 10000;
};

// Actions as a user does them, on a form that is already shown (the steps use them).
namespace input {
void typeInto(Control& control, const QString& text);  // focus, caret to the end, then the keys
void fillInto(Control& control, const QString& text);  // focus, select all, then the keys
void keys(const QString& text);                         // into the focused widget
void press(const QString& key);                          // a named key into the focused widget
void focus(Control& control);
void click(Control& control);
void dblClick(Control& control);
void choose(Control& combo, const QString& itemText);
void choose(Control& combo, int listIndex);
void close(Form& form);
// Makes the form's window the active one (keys go to its focused control).
void activate(Form& form);
}  // namespace input

}  // namespace ui

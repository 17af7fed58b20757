/*
 * Plays a scripted user against the program's windows. Steps are queued in a Visit under a form's
 * name; when a form of that name shows, the Operator binds the visit to it and runs its steps one
 * at a time from the event loop. Message boxes and toolkit dialogs take their answers from
 * separate queues. Anything unexpected or left over goes through fail, which records it and lets
 * the run go on. Script a window before it opens, since binding happens only at the moment it
 * shows.
 */
#include "platform/ui/operator.h"

#include "platform/ui/boundary.h"
#include "platform/ui/control.h"
#include "platform/ui/detail/registry.h"
#include "platform/ui/form.h"
#include "platform/ui/picture.h"

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace ui {

namespace {
// The innermost live Operator of this thread. Each one remembers its predecessor and restores it
// on destruction, so they must be destroyed in reverse order of creation.
thread_local Operator* currentOperator = nullptr;

QString describe(const Form& f) { return QStringLiteral("%1 ('%2')").arg(f.Name(), f.Caption()); }

Control& lookup(Form& f, const QString& name, int index) {
    // A negative index means the name alone identifies the control. The lookup happens when a step
    // runs, not when it is queued, so the control need not exist earlier.
    return index < 0 ? *f.controls(name) : *f.controls(name, index);
}

// Hands the operator the toolkit's own dialogs as they show (a print dialog
// runs its own modal loop, outside any form's).
class DialogWatch : public QObject {
public:
    // The filter sits on the application and sees events of every widget, so a QApplication must
    // exist before an Operator is built.
    explicit DialogWatch(Operator& op) : op_(op) { qApp->installEventFilter(this); }
    ~DialogWatch() override {
        if (qApp) qApp->removeEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // QMessageBox is itself a QDialog and has to be left out here, as message boxes are
        // answered through Operator::messageBox.
        if (event->type() == QEvent::Show && watched->isWidgetType() && !qobject_cast<QMessageBox*>(watched))
            if (auto* dialog = qobject_cast<QDialog*>(watched)) {
                QPointer<QDialog> shown(dialog);
                // Waits for the event loop so the dialog has finished showing before it is
                // answered. It may be closed or deleted by then, hence the QPointer and the
                // visibility test; using this as context cancels the call if the watch goes first.
                QTimer::singleShot(0, this, [this, shown] {
                    if (shown && shown->isVisible()) op_.dialogShown(*shown);
                });
            }
        return false;
    }

private:
    Operator& op_;
};
}  // namespace

// --- Visit

Visit& Visit::add(QString what, std::function<void(Form&)> act) {
    // Nothing runs yet. The actions built below capture their arguments by value, as they run long
    // after the queuing call has returned.
    steps_.push_back({std::move(what), std::move(act)});
    return *this;
}

Visit& Visit::type(const QString& control, const QString& text) { return type(control, -1, text); }
Visit& Visit::type(const QString& control, int index, const QString& text) {
    return add(QStringLiteral("type \"%1\" into %2").arg(text, control),
               [=](Form& f) { input::typeInto(lookup(f, control, index), text); });
}
Visit& Visit::fill(const QString& control, const QString& text) { return fill(control, -1, text); }
Visit& Visit::fill(const QString& control, int index, const QString& text) {
    return add(QStringLiteral("fill %1 with \"%2\"").arg(control, text),
               [=](Form& f) { input::fillInto(lookup(f, control, index), text); });
}
Visit& Visit::keys(const QString& text) {
    return add(QStringLiteral("keys \"%1\"").arg(text), [=](Form&) { input::keys(text); });
}
Visit& Visit::press(const QString& key) {
    return add(QStringLiteral("press %1").arg(key), [=](Form&) { input::press(key); });
}
Visit& Visit::press(const QString& control, const QString& key) {
    return add(QStringLiteral("press %1 in %2").arg(key, control), [=](Form& f) {
        // The key press names no control, so the focus has to be moved first.
        input::focus(lookup(f, control, -1));
        input::press(key);
    });
}
Visit& Visit::focus(const QString& control, int index) {
    return add(QStringLiteral("focus %1").arg(control), [=](Form& f) { input::focus(lookup(f, control, index)); });
}
Visit& Visit::click(const QString& control, int index) {
    return add(QStringLiteral("click %1").arg(control), [=](Form& f) { input::click(lookup(f, control, index)); });
}
Visit& Visit::dblClick(const QString& control, int index) {
    return add(QStringLiteral("double-click %1").arg(control),
               [=](Form& f) { input::dblClick(lookup(f, control, index)); });
}
Visit& Visit::choose(const QString& combo, const QString& itemText) {
    return add(QStringLiteral("choose \"%1\" in %2").arg(itemText, combo),
               [=](Form& f) { input::choose(lookup(f, combo, -1), itemText); });
}
Visit& Visit::choose(const QString& combo, int listIndex) {
    return add(QStringLiteral("choose item %1 in %2").arg(listIndex).arg(combo),
               [=](Form& f) { input::choose(lookup(f, combo, -1), listIndex); });
}
Visit& Visit::action(const QString& control, const QString& name, int a, int b) {
    return add(QStringLiteral("%1 (%2, %3) on %4").arg(name).arg(a).arg(b).arg(control), [=](Form& f) {
        Control& c = lookup(f, control, -1);
        // A control returns false for an action it does not know; the exception is caught in
        // Operator::step and recorded as a failure of this step.
        if (!c.operatorAction(name, a, b))
            throw vb::Error(vb::err::MemberNotSupported,
                            QStringLiteral("%1 (%2) has no operator action '%3'").arg(control, c.className(), name));
    });
}
Visit& Visit::clickCell(const QString& grid, int row, int col) { return action(grid, "clickCell", row, col); }
Visit& Visit::dblClickCell(const QString& grid, int row, int col) { return action(grid, "dblClickCell", row, col); }
Visit& Visit::clickTab(const QString& tabControl, int tab) { return action(tabControl, "clickTab", tab); }
Visit& Visit::spin(const QString& upDown, bool up) { return action(upDown, "spin", up ? 1 : 0); }
Visit& Visit::run(std::function<void(Form&)> step) { return add(QStringLiteral("run code"), std::move(step)); }
Visit& Visit::picture(const QString& path) {
    return add(QStringLiteral("picture %1").arg(path), [=](Form& f) {
        if (!SaveFormPicture(f, path)) throw vb::Error(75, QStringLiteral("Path/File access error: ") + path);
        std::printf("picture of %s: %s\n", qPrintable(f.Name()), qPrintable(path));
        // Flushed so the line appears at once, even if the program ends abruptly later.
        std::fflush(stdout);
    });
}
Visit& Visit::close() {
    return add(QStringLiteral("close the window"), [](Form& f) { input::close(f); });
}

// --- Operator

Operator::Operator() : dialogWatch_(std::make_unique<DialogWatch>(*this)), anchor_(std::make_unique<QObject>()) {
    previous_ = currentOperator;
    currentOperator = this;
}

Operator& Operator::onDialog(const QString& className, std::function<void(QDialog&)> answer) {
    // Answers are used strictly in the order queued, since only the front entry is compared with a
    // dialog.
    dialogs_.emplace_back(className, std::move(answer));
    return *this;
}

void Operator::dialogShown(QDialog& dialog) {
    // With nested operators each has its own watch, and all of them see the dialog.
    if (currentOperator != this) return;  // an outer operator's watch
    // inherits also accepts base classes, so an entry for "QDialog" matches whatever dialog comes
    // next.
    if (!dialogs_.empty() && dialog.inherits(dialogs_.front().first.toLatin1().constData())) {
        // Taken off the queue before it runs, because the answer may open another dialog, which
        // must find its own entry at the front.
        auto answer = std::move(dialogs_.front().second);
        dialogs_.pop_front();
        answer(dialog);
        return;
    }
    // An unanswered print dialog would hold its modal loop open and stall the run, so it is
    // rejected. Other unqueued dialogs are left alone.
    if (dialog.inherits("QPrintDialog")) {
        fail(QStringLiteral("%1 ('%2') is waiting for the operator with nothing queued")
                 .arg(QString::fromLatin1(dialog.metaObject()->className()), dialog.windowTitle()));
        dialog.reject();
    }
}

// Whatever was scripted but not used is reported as a failure. The failure callback can therefore
// run during destruction: what it refers to must outlive the operator, and it must not throw.
Operator::~Operator() {
    for (const auto& v : pending_)
        fail(QStringLiteral("%1 never came up; its steps were not run (first: %2)")
                 .arg(v->formName_, v->steps_.empty() ? QStringLiteral("none") : v->steps_.front().what));
    for (const auto& [form, v] : bound_)
        if (!v->done())
            fail(QStringLiteral("%1: steps left when the test ended (next: %2)")
                     .arg(v->formName_, v->steps_[v->next_].what));
    for (const auto& d : dialogs_)
        fail(QStringLiteral("steps were queued for a %1 that never came up").arg(d.first));
    for (const auto& a : answers_)
        fail(QStringLiteral("an answer (%1%2) was queued for a message box that never came up")
                 .arg(a.button)
                 .arg(a.expected.isEmpty() ? QString() : QStringLiteral(", \"") + a.expected + u'"'));
    currentOperator = previous_;
}

Operator* Operator::current() { return currentOperator; }

// Each call queues a new visit, so calling it twice with one name scripts two showings in turn.
// The visit lives on the heap, and the returned reference stays valid while others are queued and
// when it is bound, until its form closes.
Visit& Operator::on(const QString& formName) {
    auto v = std::make_unique<Visit>();
    v->formName_ = formName;
    pending_.push_back(std::move(v));
    return *pending_.back();
}

// Used first in, first out. An empty expected text accepts whatever the box says.
Operator& Operator::answer(int button, const QString& expected) {
    answers_.push_back({button, expected});
    return *this;
}

// Clears only what was recorded; queued visits, answers and dialogs stay.
void Operator::clearRecords() {
    messages_.clear();
    shown_.clear();
    beeps_ = 0;
    failures_.clear();
}

bool Operator::allUsed() const {
    if (!pending_.empty() || !answers_.empty()) return false;
    return std::all_of(bound_.begin(), bound_.end(), [](const auto& b) { return b.second->done(); });
}

void Operator::fail(const QString& message) {
    failures_.push_back(message);
    if (onFailure_)
        onFailure_(message);
    else
        qWarning().noquote() << "operator:" << message;
}

// Compares addresses and never looks inside the form, so two open forms of the same name keep
// separate visits.
Visit* Operator::visitFor(const Form& form) {
    for (auto& [f, v] : bound_)
        if (f == &form) return v.get();
    return nullptr;
}

void Operator::formShown(Form& form, bool modal) {
    shown_.push_back({form.Name(), form.Caption(), modal});
    // A form that is shown again while bound keeps its visit and does not take another from the
    // queue.
    if (visitFor(form)) return;
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const auto& v) {
        return v->formName_.compare(form.Name(), Qt::CaseInsensitive) == 0;
    });
    if (it == pending_.end()) return;
    bound_.emplace_back(&form, std::move(*it));
    pending_.erase(it);
    schedule(form);
}

void Operator::schedule(Form& form) {
    QPointer<QWidget> alive = form.window();
    Form* f = &form;
    // A zero timer lets the form's own event loop, modal or not, start before the step runs. The
    // window pointer is tested first because f may dangle once the form is gone. With anchor_ as
    // context, timers still waiting are dropped when the operator is destroyed.
    QTimer::singleShot(0, anchor_.get(), [this, alive, f] {
        if (alive && visitFor(*f)) step(*f);
    });
}

void Operator::step(Form& form) {
    Visit* v = visitFor(form);
    // A step that opens a modal window keeps the event loop turning inside it; running_ stops the
    // next step from starting before that one returns.
    if (!v || v->done() || v->running_ || !form.isShown()) return;
    // Copied, because the step may close the form and so destroy the visit that holds it. The
    // position moves on before the step runs, so a failing step is not repeated.
    const Visit::Step s = v->steps_[v->next_++];
    const QString what = s.what;
    v->running_ = true;
    {
        detail::HandlerScope scope;
        try {
            // The user works in the window that is up (its activation may still be on its way).
            input::activate(form);
            s.act(form);
        } catch (const std::exception& e) {
            // A failed step does not end the script; the next one is still scheduled below.
            fail(QStringLiteral("%1: step \"%2\" failed: %3").arg(describe(form), what, errorMessage(e)));
        }
    }
    // The step may have closed the form (its binding is gone then).
    v = visitFor(form);
    // The search only compares addresses, so it works even if the form has been destroyed; the
    // form is used again only when its binding still exists.
    if (!v) return;
    v->running_ = false;
    if (!v->done() && form.isShown()) schedule(form);
}

void Operator::formClosed(Form& form) {
    auto it = std::find_if(bound_.begin(), bound_.end(), [&](const auto& b) { return b.first == &form; });
    if (it == bound_.end()) return;
    Visit& v = *it->second;
    // Reported before the binding is erased, since v refers into it.
    if (!v.done())
        fail(QStringLiteral("%1 closed with steps left (next: %2)").arg(describe(form), v.steps_[v.next_].what));
    bound_.erase(it);
    lastBusy_.erase(std::remove_if(lastBusy_.begin(), lastBusy_.end(), [&](const auto& b) { return b.first == &form; }),
                    lastBusy_.end());
}

// Drops the bindings without a report. Stale ones must not stay, as a later form could be created
// at the same address and be taken for this one.
void Operator::formDestroyed(const Form& form) {
    bound_.erase(std::remove_if(bound_.begin(), bound_.end(), [&](const auto& b) { return b.first == &form; }),
                 bound_.end());
    lastBusy_.erase(std::remove_if(lastBusy_.begin(), lastBusy_.end(), [&](const auto& b) { return b.first == &form; }),
                    lastBusy_.end());
}

// Sets answered to true only when the reply came from the queue; otherwise the default is used and
// a failure recorded. Either way the box is added to the messages.
int Operator::messageBox(MsgBoxRecord record, int defaultAnswer, bool& answered) {
    int answer = defaultAnswer;
    answered = false;
    if (answers_.empty()) {
        fail(QStringLiteral("a message box came up with no answer queued: \"%1\" (title \"%2\"); "
                            "it is answered with its default button")
                 .arg(record.prompt, record.title));
    } else {
        const Answer a = answers_.front();
        answers_.pop_front();
        // A substring is enough: "Save" matches "Save the results?". On a mismatch the failure is
        // recorded, but the answer is still used up and returned.
        if (!a.expected.isEmpty() && !record.prompt.contains(a.expected))
            fail(QStringLiteral("the message box \"%1\" does not say \"%2\"").arg(record.prompt, a.expected));
        answer = a.button;
        answered = true;
    }
    record.answer = answer;
    messages_.push_back(record);
    return answer;
}

// Returns true when the form has been idle for timeoutMs_; closing it is left to the caller.
// waitedMs is the total wait so far, and the time last seen busy is subtracted: with a limit of
// 5000 and last busy at 3000, it gives up at 8000.
bool Operator::waitingTooLong(Form& form, int waitedMs) {
    auto busy = std::find_if(lastBusy_.begin(), lastBusy_.end(), [&](const auto& b) { return b.first == &form; });
    if (busy == lastBusy_.end()) {
        lastBusy_.emplace_back(&form, 0);
        // Adding an entry can move the vector's storage, so the iterator is taken afresh.
        busy = lastBusy_.end() - 1;
    }
    Visit* v = visitFor(form);
    // A running step counts as busy, so a form waiting behind a modal window opened by its own
    // step does not time out.
    if (v && (v->running_ || !v->done())) {
        busy->second = waitedMs;
        return false;
    }
    if (waitedMs - busy->second < timeoutMs_) return false;
    if (v)
        fail(QStringLiteral("%1 is waiting for the operator with nothing queued (its %2 steps are done); "
                            "it is closed so the test can go on")
                 .arg(describe(form))
                 .arg(v->steps_.size()));
    else
        fail(QStringLiteral("%1 came up and nothing is queued for it; it is closed so the test can go on")
                 .arg(describe(form)));
    return true;
}

}  // namespace ui

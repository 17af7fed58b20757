/*
 * Shows modal message boxes and maps between the numeric style and answer constants and
 * QMessageBox's buttons. MsgBox() splits the style into buttons, icon and default, then asks the
 * current Operator, if there is one, for an answer. With an operator the box still opens and a
 * timer clicks the chosen button; without one the user answers, except on the offscreen platform,
 * where the default is returned and no box opens. The application title is shared state, used
 * wherever no title is given.
 */
#include "platform/ui/msgbox.h"

#include "platform/ui/form.h"
#include "platform/ui/operator.h"
#include "platform/ui/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <vector>

namespace ui {

namespace {

QString& titleStore() {
    static QString t = QStringLiteral("Sorvane");
    return t;
}

// The order matters: the default button in the style is an index into this list. Values without a
// case get a single OK button.
std::vector<int> answersOf(int buttons) {
    switch (buttons) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

QMessageBox::StandardButton standardFor(int answer) {
    switch (answer) {
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

}  // namespace

QString appTitle() { return titleStore(); }
void setAppTitle(const QString& title) { titleStore() = title; }

int MsgBox(const QString& prompt, int style, const QString& title) {
    // The style is a sum of separate bit fields. For 292 (0x124), buttons is 4, icon is 0x20 and
    // defIndex is 1, which selects the second answer in the list.
    const int buttons = style & 7;
    const int icon = style & 0x70;
    const int defIndex = (style >> 8) & 3;
    const std::vector<int> answers = answersOf(buttons);
    // An index past the end falls back to the first button, for instance 1 on a box that has only
    // OK.
    const int defaultAnswer = answers[size_t(defIndex) < answers.size() ? defIndex : 0];
    const QString shownTitle = title.isEmpty() ? appTitle() : title;

    int scripted = 0;
    Operator* op = Operator::current();
    if (op) {
        MsgBoxRecord r;
        r.prompt = prompt;
        r.title = shownTitle;
        r.buttons = buttons;
        r.icon = icon;
        r.style = style;
        Form* active = Screen::ActiveForm();
        r.form = active ? active->Name() : QString();
        bool answered = false;
        scripted = op->messageBox(r, defaultAnswer, answered);
        // An answer that has no button on this box could never be clicked, so the default takes
        // its place.
        if (std::find(answers.begin(), answers.end(), scripted) == answers.end()) scripted = defaultAnswer;
    }

    if (!op && QGuiApplication::platformName() == u"offscreen") {
        // No one could press a button: say so and go on with the default.
        qCritical().noquote() << "message box on the offscreen platform without a scripted operator:" << prompt
                              << "- answered with its default button";
        return defaultAnswer;
    }

    Form* owner = Screen::ActiveForm();
    // A form that is not shown is not used as the parent; the box then stands alone.
    QMessageBox box(owner && owner->isShown() ? owner->window() : nullptr);
    box.setWindowTitle(shownTitle);
    box.setText(prompt);
    switch (icon) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    QMessageBox::StandardButtons set;
    for (int a : answers) set |= standardFor(a);
    box.setStandardButtons(set);
    // The original shows its own captions.
    const auto caption = [](int a) {
        switch (a) {
        case vbCancel: return QStringLiteral("Cancel");
        case vbAbort: return QStringLiteral("&Abort");
        case vbRetry: return QStringLiteral("&Retry");
        case vbIgnore: return QStringLiteral("&Ignore");
        case vbYes: return QStringLiteral("&Yes");
        case vbNo: return QStringLiteral("&No");
        default: return QStringLiteral("OK");
        }
    };
    for (int a : answers)
        if (QAbstractButton* b = box.button(standardFor(a))) b->setText(caption(a));
    box.setDefaultButton(standardFor(defaultAnswer));
    // Escape and the close box act as Cancel where there is one, and as OK on a box with OK alone.
    // For the other sets no escape button is named and QMessageBox makes its own choice.
    const bool hasCancel = std::find(answers.begin(), answers.end(), vbCancel) != answers.end();
    if (hasCancel)
        box.setEscapeButton(standardFor(vbCancel));
    else if (buttons == vbOKOnly)
        box.setEscapeButton(standardFor(vbOK));
    box.setWindowModality(Qt::ApplicationModal);

    if (op) {
        QPointer<QMessageBox> guard(&box);
        const QMessageBox::StandardButton press = standardFor(scripted);
        // This must be queued before exec(), which blocks until the box is closed; the click then
        // happens inside the box's own event loop and takes the same path as a user's.
        QTimer::singleShot(0, &box, [guard, press] {
            if (guard)
                if (QAbstractButton* b = guard->button(press)) b->click();
        });
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // The box can end without any button, and the caller still needs one of its answers.
    if (!clicked) return hasCancel ? vbCancel : defaultAnswer;
    const QMessageBox::StandardButton sb = box.standardButton(clicked);
    for (int a : answers)
        if (standardFor(a) == sb) return a;
    return defaultAnswer;
}

void Beep() {
    // The operator counts the beep in addition to the real one, not instead of it.
    if (Operator* op = Operator::current()) op->beeped();
    QApplication::beep();
}

}  // namespace ui

// A key in a message box or another modal dialog shown over a form belongs to
// that box: Return presses the box's default button and Escape its cancel
// button, never the form's Default or Cancel button behind it.
#include "platform/ui/command_button.h"
#include "platform/ui/detail/activation.h"
#include "platform/ui/test_operator.h"
#include "tests/ui/sample_forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using testforms::frmSample;

namespace {

// Shows `box` modally over the form, presses `key` in it once it has the
// focus, and closes it after a while should the key not close it.
int pressInModal(QDialog& box, const QString& key, bool& focusInBox) {
    // Queued before exec, which blocks, so it runs inside the box's own event loop. With the box
    // as context, a timer still pending is dropped when the box is destroyed.
    QTimer::singleShot(0, &box, [&box, key, &focusInBox] {
        ui::detail::requestActivation(&box);
        // Not active in time: the check below says so.
        (void)QTest::qWaitFor([&box] { return ui::detail::isActive(&box); }, 1000);
        // Qt reports a focus widget only while a window of the program is active, so null is
        // possible. The box itself or a widget inside it counts as focus in the box.
        QWidget* focus = QApplication::focusWidget();
        focusInBox = focus && (focus == &box || box.isAncestorOf(focus));
        ui::input::press(key);
    });
    // Keeps a key that does nothing from hanging the test. The -1 differs from Accepted (1) and
    // Rejected (0), so such a close cannot pass for a button.
    QTimer::singleShot(2000, &box, [&box] { box.done(-1); });
    return box.exec();
}

// Gives the form a Default and a Cancel button that just count their clicks, so a count above 0
// means the key got through to the form. The handlers hold this object's address, so it must not
// be copied or moved and must outlive the form's use.
struct FormWithSpecialButtons {
    std::shared_ptr<frmSample> form = std::make_shared<frmSample>();
    int defaults = 0;
    int cancels = 0;
    FormWithSpecialButtons() {
        form->cmdVerify->setDefault(true);
        form->cmdVerify->Click = [this] { ++defaults; };
        form->cmdAsk->setCancel(true);
        form->cmdAsk->Click = [this] { ++cancels; };
    }
};

}  // namespace

TEST(ModalKeys, AMessageBoxTakesItsOwnReturnAndEscape) {
    for (const QString key : {"Enter", "Escape"}) {
        SCOPED_TRACE(key.toStdString());
        ui::TestOperator op;
        FormWithSpecialButtons s;
        bool focusInBox = false;
        QMessageBox::StandardButton pressed = QMessageBox::NoButton;
        op.on("frmSample")
            .type("txtAccNum", "A")
            .run([&](ui::Form& f) {
                // The form's window is the parent, which puts the box over it. The box lives on
                // the stack and is gone before the next step closes the form.
                QMessageBox box(QMessageBox::Question, "Sorvane", "Go on?", QMessageBox::Ok | QMessageBox::Cancel,
                                f.window());
                box.setDefaultButton(QMessageBox::Ok);
                box.setEscapeButton(QMessageBox::Cancel);
                box.setWindowModality(Qt::ApplicationModal);
                pressInModal(box, key, focusInBox);
                // clickedButton can be null when no button was pressed. NoButton then matches
                // neither expected answer.
                pressed = box.clickedButton() ? box.standardButton(box.clickedButton()) : QMessageBox::NoButton;
            })
            .close();
        s.form->Show(ui::vbModal);
        EXPECT_TRUE(focusInBox);
        EXPECT_EQ(pressed, key == "Enter" ? QMessageBox::Ok : QMessageBox::Cancel);
        EXPECT_EQ(s.defaults, 0);
        EXPECT_EQ(s.cancels, 0);
    }
}

TEST(ModalKeys, AModalDialogTakesItsOwnReturnAndEscape) {
    for (const QString key : {"Enter", "Escape"}) {
        SCOPED_TRACE(key.toStdString());
        ui::TestOperator op;
        FormWithSpecialButtons s;
        bool focusInBox = false;
        // -2 is neither a dialog result nor the timer's -1, so a failure tells a step that did not
        // run from a key that did nothing.
        int result = -2;
        op.on("frmSample")
            .run([&](ui::Form& f) {
                QDialog dialog(f.window());
                // The dialog is the parent of these widgets and deletes them when it goes out of
                // scope.
                auto* edit = new QLineEdit(&dialog);
                auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
                auto* layout = new QVBoxLayout(&dialog);
                layout->addWidget(edit);
                layout->addWidget(buttons);
                // A button box only sends signals. Without this connection Return would press OK
                // and the dialog would stay open until the timer closed it.
                QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
                QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
                buttons->button(QDialogButtonBox::Ok)->setDefault(true);
                dialog.setWindowModality(Qt::ApplicationModal);
                // The key is pressed in a text field and not on a button, so Return has to find
                // the dialog's default button from there.
                edit->setFocus();
                result = pressInModal(dialog, key, focusInBox);
            })
            .close();
        s.form->Show(ui::vbModal);
        EXPECT_TRUE(focusInBox);
        EXPECT_EQ(result, key == "Enter" ? int(QDialog::Accepted) : int(QDialog::Rejected));
        EXPECT_EQ(s.defaults, 0);
        EXPECT_EQ(s.cancels, 0);
    }
}

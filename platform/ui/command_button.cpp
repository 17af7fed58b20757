/*
 * Wraps a QPushButton as a control and exposes its properties by name through the base class. A
 * user's click arrives through the Qt signal and goes to userClick, while setting Value to True
 * calls Click directly. Default and Cancel are kept unique by walking the controls of the parent
 * form.
 */
#include "platform/ui/command_button.h"

#include "platform/ui/detail/access.h"
#include "platform/ui/form.h"

#include <QIcon>
#include <QPushButton>

namespace ui {

CommandButton::CommandButton() : Control(QStringLiteral("CommandButton")) {
    setBackColor(vbButtonFace);
    setForeColor(vbButtonText);
    button_ = new QPushButton;
    // An auto-default button in a dialog would take over Enter on gaining focus; here setDefault
    // alone decides.
    button_->setAutoDefault(false);
    button_->setFocusPolicy(Qt::StrongFocus);
    attach(button_);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { userClick(); });
    addProperty(QStringLiteral("Caption"), [this] { return vb::Variant(caption_); },
                [this](const vb::Variant& v) { setCaption(v.toString()); });
    addProperty(QStringLiteral("Default"), [this] { return vb::Variant(default_); },
                [this](const vb::Variant& v) { setDefault(v.toBool()); });
    addProperty(QStringLiteral("Cancel"), [this] { return vb::Variant(cancel_); },
                [this](const vb::Variant& v) { setCancel(v.toBool()); });
    addProperty(QStringLiteral("Value"), [] { return vb::Variant(false); },
                [this](const vb::Variant& v) { setValue(v.toBool()); });
}

void CommandButton::setCaption(const QString& caption) {
    caption_ = caption;
    button_->setText(caption);
}

// The other buttons are cleared before this one is set. Passing False, or having no parent form
// yet, changes this button alone.
void CommandButton::setDefault(bool on) {
    if (on && parentForm())
        for (const auto& c : FormAccess::controls(*parentForm()))
            if (auto* b = dynamic_cast<CommandButton*>(c.get()); b && b != this && b->default_) {
                b->default_ = false;
                b->button_->setDefault(false);
            }
    default_ = on;
    button_->setDefault(on);
}

void CommandButton::setCancel(bool on) {
    if (on && parentForm())
        for (const auto& c : FormAccess::controls(*parentForm()))
            if (auto* b = dynamic_cast<CommandButton*>(c.get()); b && b != this) b->cancel_ = false;
    cancel_ = on;
}

void CommandButton::setValue(bool on) {
    if (on) Click();
}

void CommandButton::setPicture(const QString& path) { button_->setIcon(path.isEmpty() ? QIcon() : QIcon(path)); }

void CommandButton::applyColors() {
    QPalette p = button_->palette();
    setRoleColor(p, QPalette::Button, BackColor());
    setRoleColor(p, QPalette::ButtonText, ForeColor());
    button_->setPalette(p);
}

void CommandButton::accessKeyPressed() {
    if (!canFocus()) return;
    SetFocus();
    // SetFocus may not leave the focus here, so the click is raised only once it has arrived.
    if (hasFocus()) userClick();
}

}  // namespace ui

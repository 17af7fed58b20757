#pragma once
// Result-form classes by class name ("frmWithCutOff"). Each form library
// registers its own class at start-up.
//
//     lab::registerFormClass("frmWithCutOff", lab::formFactory<FrmWithCutOff>());
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <memory>

namespace ui {
class Form;
}

namespace lab {

using FormFactory = std::function<std::shared_ptr<ui::Form>()>;

// The factory of a form class: a new F for every call.
template <class F>
FormFactory formFactory() {
    return []() -> std::shared_ptr<ui::Form> { return std::make_shared<F>(); };
}

// Registers or replaces a form class (process-wide; call from the GUI thread at start-up).
void registerFormClass(const QString& className, FormFactory factory);
bool isFormClassRegistered(const QString& className);
QStringList registeredFormClasses();

// A new instance; an unknown class fails with 429 naming it.
std::shared_ptr<ui::Form> createFormClass(const QString& className);

// Registers a class when its object file is loaded: the server library links
// every form library whole, so a form needs no call from the server's
// registration. Tests that link a form library statically still call the
// library's own register function.
//
//     static const lab::FormClassRegistration registration("frmCS", lab::formFactory<frmCS>());
struct FormClassRegistration {
    FormClassRegistration(const char* className, FormFactory factory) {
        registerFormClass(QString::fromLatin1(className), std::move(factory));
    }
};

}  // namespace lab

#include "entry/shared_forms.h"

#include "entry/form_registry.h"
#include "platform/com/apartment.h"
#include "platform/ui/form.h"

#include <QCoreApplication>
#include <QHash>

namespace lab {

namespace {

struct SharedForms {
    QHash<QString, std::shared_ptr<ui::Form>> instances;

    ~SharedForms() {
        // The thread ends after the application object is gone (at process
        // exit): its windows cannot be destroyed any more, so they are left.
        if (QCoreApplication::instance()) return;
        for (auto& form : instances) new std::shared_ptr<ui::Form>(std::move(form));
    }
};

}  // namespace

std::shared_ptr<ui::Form> sharedFormInstance(const QString& className) {
    auto& forms = com::ApartmentState<SharedForms>::current().instances;
    auto it = forms.find(className);
    if (it != forms.end()) return *it;
    auto form = createFormClass(className);
    forms.insert(className, form);
    return form;
}

std::shared_ptr<ui::Form> existingSharedForm(const QString& className) {
    return com::ApartmentState<SharedForms>::current().instances.value(className);
}

}  // namespace lab

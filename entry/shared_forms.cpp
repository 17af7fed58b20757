#include "entry/shared_forms.h"

#include "entry/form_registry.h"
#include "platform/com/apartment.h"
#include "platform/ui/form.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>

namespace lab {

namespace {

struct SharedForms {
    QHash<QString, std::shared_ptr<ui::Form>> instances;
};

using Apartment = com::ApartmentState<SharedForms>;

// The GUI thread's state ends at process exit, after the application object
// is gone, when windows can no longer be destroyed: its forms are released
// as the application ends instead (Qt runs its post routines first thing).
// Other threads end while the application lives.
void releaseGuiThreadForms() {
    if (Apartment::exists()) Apartment::reset();
}

void releaseBeforeTheApplicationEnds() {
    static bool registered = false;
    if (registered || !QCoreApplication::instance() ||
        QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    qAddPostRoutine(releaseGuiThreadForms);
    registered = true;
}

}  // namespace

std::shared_ptr<ui::Form> sharedFormInstance(const QString& className) {
    auto& forms = Apartment::current().instances;
    auto it = forms.find(className);
    if (it != forms.end()) return *it;
    auto form = createFormClass(className);
    releaseBeforeTheApplicationEnds();
    forms.insert(className, form);
    return form;
}

std::shared_ptr<ui::Form> existingSharedForm(const QString& className) {
    return Apartment::current().instances.value(className);
}

}  // namespace lab

/*
 * Keeps one form for each class name in a hash that belongs to the calling thread's apartment.
 * sharedFormInstance creates on a miss, whereas existingSharedForm only looks. The first creation
 * on the GUI thread also registers a routine that empties that thread's hash.
 */
#include "entry/shared_forms.h"

#include "entry/form_registry.h"
#include "platform/com/apartment.h"
#include "platform/ui/form.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QThread>

namespace lab {

namespace {

struct SharedForms {
    QHash<QString, std::shared_ptr<ui::Form>> instances;
};

using Apartment = com::ApartmentState<SharedForms>;

void releaseGuiThreadForms() {
    if (Apartment::exists()) Apartment::reset();
}

}  // namespace

// Qt runs its post routines first thing as the application object goes.
void releaseAsTheApplicationEnds(void (*release)()) {
    static QSet<void (*)()> registered;
    if (registered.contains(release) || !QCoreApplication::instance() ||
        QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    qAddPostRoutine(release);
    registered.insert(release);
}

std::shared_ptr<ui::Form> sharedFormInstance(const QString& className) {
    auto& forms = Apartment::current().instances;
    auto it = forms.find(className);
    if (it != forms.end()) return *it;
    auto form = createFormClass(className);
    // The insert comes last, so a class that fails to create throws earlier and leaves no empty
    // entry behind for later requests to find.
    releaseAsTheApplicationEnds(releaseGuiThreadForms);
    forms.insert(className, form);
    return form;
}

std::shared_ptr<ui::Form> existingSharedForm(const QString& className) {
    return Apartment::current().instances.value(className);
}

}  // namespace lab

/*
 * Keeps a process-wide map from form class names to the factories that make them. Registration
 * fills it, and createFormClass looks a name up and runs its factory. One mutex guards both the
 * map and the list of names.
 */
#include "entry/form_registry.h"

#include "platform/vb/error.h"

#include <QHash>
#include <mutex>

namespace lab {

namespace {

struct Registry {
    std::mutex mutex;
    QHash<QString, FormFactory> classes;
    QStringList order;
};

Registry& registry() {
    // Made on first use, so registrations that run during static initialisation in other object
    // files find it ready.
    static Registry r;
    return r;
}

}  // namespace

void registerFormClass(const QString& className, FormFactory factory) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // A replaced class keeps its first place in the order and is not listed twice.
    if (!r.classes.contains(className)) r.order << className;
    r.classes.insert(className, std::move(factory));
}

bool isFormClassRegistered(const QString& className) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.classes.contains(className);
}

QStringList registeredFormClasses() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.order;
}

std::shared_ptr<ui::Form> createFormClass(const QString& className) {
    FormFactory factory;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        auto it = r.classes.constFind(className);
        if (it == r.classes.constEnd())
            throw vb::Error(vb::err::ClassNotRegistered,
                            QStringLiteral("ActiveX component can't create object: ") + className);
        // Copied so that the factory runs after the lock is released; a form constructor that used
        // the registry would otherwise block on this non-recursive mutex.
        factory = *it;
    }
    return factory();
}

}  // namespace lab

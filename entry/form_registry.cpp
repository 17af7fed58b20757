#include "entry/form_registry.h"
#include "entry/form_registry_detail.h"

#include "platform/vb/error.h"

#include <QHash>
#include <mutex>

namespace lab {

namespace {

struct Entry {
    FormFactory factory;
    bool placeholder = false;
};

struct Registry {
    std::mutex mutex;
    QHash<QString, Entry> classes;
    QStringList order;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

namespace detail {

// The entry library's stand-in for a class whose form is not built yet; a
// real registration replaces it, a later placeholder never replaces a real one.
void registerPlaceholderFormClass(const QString& className, FormFactory factory) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.classes.find(className);
    if (it != r.classes.end() && !it->placeholder) return;
    if (it == r.classes.end()) r.order << className;
    r.classes.insert(className, Entry{std::move(factory), true});
}

}  // namespace detail

void registerFormClass(const QString& className, FormFactory factory) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    if (!r.classes.contains(className)) r.order << className;
    r.classes.insert(className, Entry{std::move(factory), false});
}

bool isFormClassRegistered(const QString& className) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.classes.contains(className);
}

bool isPlaceholderFormClass(const QString& className) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.classes.constFind(className);
    return it != r.classes.constEnd() && it->placeholder;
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
        factory = it->factory;
    }
    return factory();
}

}  // namespace lab

/*
 * Maps class names, whatever their case, to factories in one table for the whole process. Each
 * function takes the table's mutex for its own access. Creating an object copies the factory out
 * under the lock and runs it afterwards.
 */
#include "platform/com/registry.h"

#include <QHash>
#include <mutex>

namespace com {

namespace {

struct Entry {
    QString progId;  // as registered
    Factory factory;
};

struct Registry {
    std::mutex lock;
    QHash<QString, Entry> classes;  // lower-cased ProgID
};

// Made on first use, so classes can register from static initializers in any order.
Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void registerClass(const QString& progId, Factory factory) {
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    // Registering a name again replaces both its factory and its spelling.
    r.classes.insert(progId.toLower(), {progId, std::move(factory)});
}

void unregisterClass(const QString& progId) {
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    r.classes.remove(progId.toLower());
}

bool isRegistered(const QString& progId) {
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    return r.classes.contains(progId.toLower());
}

QStringList registeredClasses() {
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    QStringList out;
    for (const Entry& e : r.classes) out << e.progId;
    // The hash has no fixed order, so the names are sorted.
    out.sort(Qt::CaseInsensitive);
    return out;
}

DispatchPtr createObject(const QString& progId) {
    // A copy, so the factory stays usable if another thread unregisters the class before it runs.
    Factory factory;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> guard(r.lock);
        auto it = r.classes.constFind(progId.toLower());
        if (it != r.classes.constEnd()) factory = it->factory;
    }
    // The factory runs outside the lock: a class may create others as it starts.
    DispatchPtr obj = factory ? factory() : nullptr;
    if (!obj)
        throw vb::Error(vb::err::ClassNotRegistered,
                        vb::Error::standardDescription(vb::err::ClassNotRegistered) + QStringLiteral(" \"") +
                            progId + (factory ? QStringLiteral("\" (its factory made no object)")
                                              : QStringLiteral("\" (no class of that name is registered)")),
                        progId);
    return obj;
}

}  // namespace com

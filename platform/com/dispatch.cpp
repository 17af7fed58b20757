/*
 * Keeps the members of a late-bound object in a list and finds them by lower-cased name.
 * Registration only appends until the first look-up, which merges repeated names and builds the
 * index; later registrations change the list and index directly. Calls, reads and writes all go
 * through the same look-up, and a member that cannot serve the request ends in one common error.
 * The file also counts live objects across the process.
 */
#include "platform/com/dispatch.h"

#include <atomic>

namespace com {

namespace {
// Atomic because objects may be made and destroyed on several threads.
std::atomic<long> liveObjects{0};
}  // namespace

Dispatch::Dispatch() { ++liveObjects; }

Dispatch::~Dispatch() { --liveObjects; }

long liveObjectCount() { return liveObjects.load(); }

void Dispatch::addMethod(const QString& name, Method method) {
    // The look-up is made only once the index exists, since find would otherwise build it at the
    // first registration.
    if (Member* m = indexed_ ? find(name) : nullptr) {
        m->method = std::move(method);
        return;
    }
    members_.push_back({name, std::move(method), {}, {}, true});
    if (indexed_) index_.insert(name.toLower(), members_.size() - 1);
}

void Dispatch::addProperty(const QString& name, Getter getter, Setter setter) {
    if (Member* m = indexed_ ? find(name) : nullptr) {
        // Both are replaced, so registering again without a setter makes the property read-only.
        m->getter = std::move(getter);
        m->setter = std::move(setter);
        return;
    }
    members_.push_back({name, {}, std::move(getter), std::move(setter), false});
    if (indexed_) index_.insert(name.toLower(), members_.size() - 1);
}

// A name registered again keeps its first place; a method registration
// replaces the method, a property registration the getter and setter.
void Dispatch::buildIndex() const {
    std::vector<Member> merged;
    merged.reserve(members_.size());
    index_.reserve(qsizetype(members_.size()));
    for (Member& m : members_) {
        const QString key = m.name.toLower();
        auto it = index_.constFind(key);
        if (it == index_.constEnd()) {
            // The index holds positions rather than pointers, which stay right when the vector
            // grows.
            index_.insert(key, merged.size());
            merged.push_back(std::move(m));
            continue;
        }
        // A method and a property of one name share an entry: registering Top as a property, Fill,
        // then top as a method gives two members, and Top has both a getter and a method.
        Member& first = merged[*it];
        if (m.isMethod) {
            first.method = std::move(m.method);
        } else {
            first.getter = std::move(m.getter);
            first.setter = std::move(m.setter);
        }
    }
    members_ = std::move(merged);
    indexed_ = true;
}

// The pointer is good only until the next registration, which may move the vector's elements.
Dispatch::Member* Dispatch::find(const QString& name) {
    if (!indexed_) buildIndex();
    auto it = index_.constFind(name.toLower());
    return it == index_.constEnd() ? nullptr : &members_[*it];
}

const Dispatch::Member* Dispatch::find(const QString& name) const {
    if (!indexed_) buildIndex();
    auto it = index_.constFind(name.toLower());
    return it == index_.constEnd() ? nullptr : &members_[*it];
}

void Dispatch::notSupported(const QString& name) const {
    throw vb::Error(vb::err::MemberNotSupported, vb::Error::standardDescription(vb::err::MemberNotSupported),
                    className() + u'.' + name);
}

vb::Variant Dispatch::invoke(const QString& member, Args& args) {
    const Member* m = find(member);
    if (m && m->method) return m->method(args);
    // With arguments a property does not match, so the call fails instead of dropping them.
    if (m && m->getter && args.empty()) return m->getter();
    notSupported(member);
}

vb::Variant Dispatch::call(const QString& member, std::initializer_list<vb::Variant> args) {
    Args a(args);
    return invoke(member, a);
}

// The reverse order of invoke: where a name has both, the getter wins here and the method there.
vb::Variant Dispatch::get(const QString& prop) {
    const Member* m = find(prop);
    if (m && m->getter) return m->getter();
    if (m && m->method) {
        Args none;
        return m->method(none);
    }
    notSupported(prop);
}

void Dispatch::put(const QString& prop, const vb::Variant& value) {
    const Member* m = find(prop);
    if (!m || !m->setter) notSupported(prop);
    m->setter(value);
}

bool Dispatch::hasMember(const QString& name) const { return find(name) != nullptr; }

QStringList Dispatch::memberNames() const {
    if (!indexed_) buildIndex();
    QStringList out;
    for (const Member& m : members_) out << m.name;
    return out;
}

void Dispatch::requireArgs(const Args& args, size_t min, size_t max) {
    if (args.size() < min || args.size() > max) throw vb::Error::of(vb::err::WrongArgumentCount);
}

vb::Variant Dispatch::argOr(const Args& args, size_t index, const vb::Variant& fallback) {
    return index < args.size() ? args[index] : fallback;
}

DispatchPtr dispatchOf(const vb::Variant& v) {
    // An object Variant that holds Nothing has a null pointer and gets the same error as a
    // non-object.
    if (!v.isObject() || !v.asObject()) throw vb::Error::of(vb::err::ObjectNotSet);
    auto d = std::dynamic_pointer_cast<Dispatch>(v.asObject());
    if (!d) throw vb::Error::of(vb::err::MemberNotSupported);
    return d;
}

}  // namespace com

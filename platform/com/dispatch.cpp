#include "platform/com/dispatch.h"

#include <atomic>

namespace com {

namespace {
std::atomic<long> liveObjects{0};
}  // namespace

Dispatch::Dispatch() { ++liveObjects; }

Dispatch::~Dispatch() { --liveObjects; }

long liveObjectCount() { return liveObjects.load(); }

void Dispatch::addMethod(const QString& name, Method method) {
    Member* m = find(name);
    if (!m) {
        index_.insert(name.toLower(), members_.size());
        members_.push_back({name, {}, {}, {}});
        m = &members_.back();
    }
    m->method = std::move(method);
}

void Dispatch::addProperty(const QString& name, Getter getter, Setter setter) {
    Member* m = find(name);
    if (!m) {
        index_.insert(name.toLower(), members_.size());
        members_.push_back({name, {}, {}, {}});
        m = &members_.back();
    }
    m->getter = std::move(getter);
    m->setter = std::move(setter);
}

Dispatch::Member* Dispatch::find(const QString& name) {
    auto it = index_.constFind(name.toLower());
    return it == index_.constEnd() ? nullptr : &members_[*it];
}

const Dispatch::Member* Dispatch::find(const QString& name) const {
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
    if (m && m->getter && args.empty()) return m->getter();
    notSupported(member);
}

vb::Variant Dispatch::call(const QString& member, std::initializer_list<vb::Variant> args) {
    Args a(args);
    return invoke(member, a);
}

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
    if (!v.isObject() || !v.asObject()) throw vb::Error::of(vb::err::ObjectNotSet);
    auto d = std::dynamic_pointer_cast<Dispatch>(v.asObject());
    if (!d) throw vb::Error::of(vb::err::MemberNotSupported);
    return d;
}

}  // namespace com

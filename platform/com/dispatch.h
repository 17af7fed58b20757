#pragma once
// Late-bound objects: members called by name, case-insensitively, as the
// original called them through IDispatch. A class registers its members in
// its constructor:
//
//     addMethod("Fill_Results", [this](com::Args&) { fillResults(); return vb::Variant(); });
//     addProperty("Top", [this] { return vb::Variant(top_); },
//                        [this](const vb::Variant& v) { setTop(v.toInteger()); });
//     addProperty("VerifyMode", nullptr, [this](const vb::Variant& v) { verify_ = v.toBool(); });
//
// Arguments are passed by reference: a method may write back into args[i]
// (ByRef). An unknown member, reading a write-only property or writing a
// read-only one fails with 438, as a late-bound call did.
#include "platform/vb/variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace com {

using Args = std::vector<vb::Variant>;
using Method = std::function<vb::Variant(Args&)>;
using Getter = std::function<vb::Variant()>;
using Setter = std::function<void(const vb::Variant&)>;

class Dispatch : public vb::Object, public std::enable_shared_from_this<Dispatch> {
public:
    Dispatch();
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    ~Dispatch() override;

    // A method by name; a readable property when called with no arguments.
    virtual vb::Variant invoke(const QString& member, Args& args);
    // Convenience for calls whose arguments need no write-back.
    vb::Variant call(const QString& member, std::initializer_list<vb::Variant> args = {});

    // A property by name; a method called with no arguments when no property has the name.
    virtual vb::Variant get(const QString& prop);
    virtual void put(const QString& prop, const vb::Variant& value);

    virtual bool hasMember(const QString& name) const;
    QStringList memberNames() const;  // in registration order, as registered
    // The class's name for messages ("clsResultEntry").
    virtual QString className() const { return QStringLiteral("Object"); }

protected:
    void addMethod(const QString& name, Method method);
    // A null getter makes the property write-only; a null setter read-only.
    void addProperty(const QString& name, Getter getter, Setter setter = nullptr);

    // Argument helpers for methods: the count check fails with 450, and a
    // missing optional argument reads as the fallback.
    static void requireArgs(const Args& args, size_t min, size_t max);
    static vb::Variant argOr(const Args& args, size_t index, const vb::Variant& fallback);

private:
    struct Member {
        QString name;
        Method method;
        Getter getter;
        Setter setter;
        bool isMethod = false;  // what registered it (a later one of the same name merges into the first)
    };
    Member* find(const QString& name);
    const Member* find(const QString& name) const;
    // Controls register dozens of members each and most are never called by
    // name: the index is built on the first look-up, not on registration.
    void buildIndex() const;
    [[noreturn]] void notSupported(const QString& name) const;

    mutable std::vector<Member> members_;
    mutable QHash<QString, size_t> index_;  // lower-cased name -> members_
    mutable bool indexed_ = false;
};

using DispatchPtr = std::shared_ptr<Dispatch>;

// The Dispatch a Variant holds: Nothing or a non-object fails with 91, an
// object without late binding with 438.
DispatchPtr dispatchOf(const vb::Variant& v);

// Objects alive in this process (the server may unload when it is 0).
long liveObjectCount();

}  // namespace com

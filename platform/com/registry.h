#pragma once
// Classes by ProgID ("Sorvane.clsResultEntry"), matched case-insensitively.
// Registration is explicit: each library has a registerXxxClasses() that its
// user calls once (static initializers vanish from static libraries).
#include "platform/com/dispatch.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace com {

using Factory = std::function<DispatchPtr()>;

// Registers or replaces a class.
void registerClass(const QString& progId, Factory factory);
void unregisterClass(const QString& progId);
bool isRegistered(const QString& progId);
QStringList registeredClasses();

// A new object of the class; an unknown ProgID fails with 429 naming it.
DispatchPtr createObject(const QString& progId);

}  // namespace com

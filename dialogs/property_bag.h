#pragma once
// The container's property bag, where a control keeps its saved settings: a
// value equal to its default is not written, and a missing key reads as the
// default.
#include "platform/vb/variant.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace lab {

class PropertyBag {
public:
    vb::Variant ReadProperty(const QString& name, const vb::Variant& defaultValue = vb::Variant()) const;
    void WriteProperty(const QString& name, const vb::Variant& value,
                       const vb::Variant& defaultValue = vb::Variant());

    bool contains(const QString& name) const { return values_.contains(name.toLower()); }
    // The keys in the order they were written.
    const QStringList& keys() const { return order_; }
    bool isEmpty() const { return values_.isEmpty(); }

private:
    QMap<QString, vb::Variant> values_;  // by lower-cased name
    QStringList order_;
};

}  // namespace lab

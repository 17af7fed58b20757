#pragma once
// What showSearchForm answers: an object whose properties, read by name,
// are all texts (empty codes when nothing was picked).
#include "platform/com/dispatch.h"

#include <QStringList>

namespace pelquin {

class SearchResult : public com::Dispatch {
public:
    // Read-only text properties, in this order, all empty.
    explicit SearchResult(const QStringList& propertyNames);

    QString className() const override { return QStringLiteral("clsSearchResult"); }

    void setValue(const QString& property, const QString& value);
    QString value(const QString& property) const;

private:
    QStringList names_;
    QStringList values_;
};

}  // namespace pelquin

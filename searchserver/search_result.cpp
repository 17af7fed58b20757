/*
 * Keeps a fixed set of named texts in two parallel lists and offers each as a late-bound property
 * that reads the current text.
 */
#include "searchserver/search_result.h"

namespace pelquin {

SearchResult::SearchResult(const QStringList& propertyNames)
    : names_(propertyNames), values_(propertyNames.size()) {
    // Each getter captures its index, not the text, so a property read after setValue gives the
    // new value.
    for (qsizetype i = 0; i < names_.size(); ++i)
        addProperty(names_[i], [this, i] { return vb::Variant(values_[i]); });
}

// A name that is not in the list changes nothing and raises no error.
void SearchResult::setValue(const QString& property, const QString& value) {
    for (qsizetype i = 0; i < names_.size(); ++i)
        if (names_[i].compare(property, Qt::CaseInsensitive) == 0) values_[i] = value;
}

QString SearchResult::value(const QString& property) const {
    for (qsizetype i = 0; i < names_.size(); ++i)
        if (names_[i].compare(property, Qt::CaseInsensitive) == 0) return values_[i];
    return QString();
}

}  // namespace pelquin

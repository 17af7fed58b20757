/*
 * Builds the layer's errors, each pairing a number from err with its text. The functions return
 * the error and do not throw it, so the throw stays visible at the place that fails.
 */
#include "platform/ado/errors.h"

namespace ado {

vb::Error databaseError(const QString& message, const QString& source) {
    return vb::Error(err::ProviderError, message, source);
}

// Carries the same number as databaseError, so a handler cannot tell the two apart by number.
vb::Error syntaxError(const QString& message) { return vb::Error(err::ProviderError, message); }

vb::Error databaseBusy(const QString& message, const QString& source) {
    return vb::Error(err::DatabaseBusy,
                     QStringLiteral("The database is busy: another connection is writing to it (%1).").arg(message),
                     source);
}

// The reason is optional: "x" gives "rolled the transaction back (x); nothing of it was saved.",
// while an empty one leaves out the blank and the brackets as well.
vb::Error transactionAborted(const QString& why) {
    return vb::Error(err::TransactionAborted,
                     QStringLiteral("The database had already rolled the transaction back%1; nothing of it was saved.")
                         .arg(why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why)));
}

vb::Error commitOutcomeUnknown(const QString& why) {
    return vb::Error(err::CommitOutcomeUnknown,
                     QStringLiteral("The database did not confirm the commit (%1); whether it was stored is not known.")
                         .arg(why));
}

vb::Error objectClosed() {
    return vb::Error(err::ObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
}

vb::Error objectOpen() {
    return vb::Error(err::ObjectOpen, QStringLiteral("Operation is not allowed when the object is open."));
}

vb::Error itemNotFound(const QString& name) {
    return vb::Error(err::ItemNotFound,
                     QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                                    "name or ordinal. (%1)")
                         .arg(name));
}

}  // namespace ado

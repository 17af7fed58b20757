/*
 * Builds the error object that carries a number, a description and an optional source. The
 * constructor replaces an empty description with the standard text for the number and composes the
 * what() text from the same result, so both accessors tell the same story. Error::of is the short
 * way in for a caller that has nothing but a number.
 */
#include "platform/vb/error.h"

namespace vb {

namespace {

std::string whatText(int number, const QString& description) {
    return (QStringLiteral("Error ") + QString::number(number) + QStringLiteral(": ") + description)
        .toStdString();
}

QString orStandard(int number, const QString& description) {
    return description.isEmpty() ? Error::standardDescription(number) : description;
}

}  // namespace

// The base class is initialised before the members exist, so the fallback is worked out twice from
// the parameters instead of being read from description_. Error(13, "") gets the description "Type
// mismatch" and the what() text "Error 13: Type mismatch".
Error::Error(int number, const QString& description, const QString& source)
    : std::runtime_error(whatText(number, orStandard(number, description))),
      number_(number),
      description_(orStandard(number, description)),
      source_(source) {}

QString Error::standardDescription(int number) {
    switch (number) {
    case err::InvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case err::Overflow: return QStringLiteral("Overflow");
    case 7: return QStringLiteral("Out of memory");
    case err::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case err::DivisionByZero: return QStringLiteral("Division by zero");
    case err::TypeMismatch: return QStringLiteral("Type mismatch");
    case err::FileNotFound: return QStringLiteral("File not found");
    case err::PermissionDenied: return QStringLiteral("Permission denied");
    case err::ObjectNotSet: return QStringLiteral("Object variable or With block variable not set");
    case err::InvalidUseOfNull: return QStringLiteral("Invalid use of Null");
    case err::ClassNotRegistered: return QStringLiteral("ActiveX component can't create object");
    case err::MemberNotSupported: return QStringLiteral("Object doesn't support this property or method");
    case err::WrongArgumentCount: return QStringLiteral("Wrong number of arguments or invalid property assignment");
    case err::NoCurrentRecord:
        return QStringLiteral(
            "Either BOF or EOF is True, or the current record has been deleted. "
            "Requested operation requires a current record.");
    case err::ItemNotFound:
        return QStringLiteral(
            "Item cannot be found in the collection corresponding to the requested name or ordinal.");
    // Numbers without a case of their own, err::ProviderError among them, end here, so such an
    // error needs its own description to say anything specific.
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

Error Error::of(int number) { return Error(number, standardDescription(number)); }

}  // namespace vb

#pragma once
// Runtime errors as the original language raises them: a number and a
// description. Every layer throws vb::Error; the form layer catches it at the
// event-handler boundary and shows it.
#include <QString>
#include <stdexcept>

namespace vb {

namespace err {
inline constexpr int InvalidProcedureCall = 5;  // invalid procedure call or argument
inline constexpr int Overflow = 6;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int TypeMismatch = 13;
inline constexpr int DivisionByZero = 11;
inline constexpr int FileNotFound = 53;
inline constexpr int PermissionDenied = 70;
inline constexpr int ObjectNotSet = 91;          // object variable or With block variable not set
inline constexpr int InvalidUseOfNull = 94;
inline constexpr int ClassNotRegistered = 429;   // ActiveX component can't create object
inline constexpr int MemberNotSupported = 438;   // object doesn't support this property or method
inline constexpr int WrongArgumentCount = 450;   // wrong number of arguments or invalid property assignment
// The data provider's "Either BOF or EOF is True ..." error (no current record).
inline constexpr int NoCurrentRecord = 3021;
// The data provider's "Item cannot be found in the collection ..." error.
inline constexpr int ItemNotFound = 3265;
// A failure reported by the database (its own message is the description).
inline constexpr int ProviderError = -2147217900;
}  // namespace err

class Error : public std::runtime_error {
public:
    Error(int number, const QString& description, const QString& source = {});

    int number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    const QString& source() const noexcept { return source_; }

    // The standard description of a numbered error ("Type mismatch", ...).
    static QString standardDescription(int number);
    // An error with its standard description.
    static Error of(int number);

private:
    int number_;
    QString description_;
    QString source_;
};

}  // namespace vb

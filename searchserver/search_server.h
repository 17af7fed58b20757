#pragma once
// The code-search server "Pelquin.clslabexams": search dialogs for codes,
// offered through one late-bound method, showSearchForm(kind, texts...).
//
//   kind 6 (doctors):   (6, code typed, "A")        -> DoctorID, Doctor
//   kind 9 (normal values): (9, "", exam id, request number)
//        -> Code, sNValue, sMin, sMax, sUnit, CNValue, CMin, CMax, CUnit,
//           Factor, FormType, ReagentCode, Reagent
//
// The answer is always an object; every property reads as text and the code
// is empty when the user picked nothing. The server opens its own database
// connection, from the same per-user settings, on its first search.
#include "platform/com/dispatch.h"

#include <memory>

namespace ado {
class Connection;
}

namespace pelquin {

inline constexpr int16_t DoctorSearch = 6;
inline constexpr int16_t ReagentNormalValueSearch = 9;

class clslabexams : public com::Dispatch {
public:
    clslabexams();
    ~clslabexams() override;

    QString className() const override { return QStringLiteral("clslabexams"); }

    // args[0] is the kind; the texts after it as the table above. An unknown
    // kind fails with 5.
    com::DispatchPtr showSearchForm(com::Args& args);

private:
    ado::Connection& connection();
    std::shared_ptr<ado::Connection> connection_;
};

// Registers "Pelquin.clslabexams".
void registerSearchServerClasses();

}  // namespace pelquin

#pragma once
// The type library's public enumerations.
#include <cstdint>

namespace lab {

enum regSQLval : int32_t {
    regUser = 1,
    regPassword = 2,
    regServer = 3,
    regString = 4,
    regLabDB = 5,
};

enum spNames : int32_t {
    SaveToLogbook = 1,
};

// ProgIDs: the type-library name, a dot and the class name.
inline constexpr const char* ProgIdResultEntry = "Sorvane.clsResultEntry";
inline constexpr const char* ProgIdConnSettings = "Sorvane.ConnSettings";
inline constexpr const char* ProgIdQuery = "Sorvane.clsQuery";
inline constexpr const char* ProgIdSearchServer = "Pelquin.clslabexams";

// The catalog every connection and report logon uses.
inline constexpr const char* LaboratoryDatabase = "LABORATORY";

}  // namespace lab

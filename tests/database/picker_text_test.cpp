// The picker text of a date-time, as the result forms' saves store it.
#include "tests/database/demo_database.h"

#include "platform/vb/conversions.h"

#include <gtest/gtest.h>

namespace {

// Covers both odd hours of the 12-hour clock: 12:30 AM becomes 00:30, while 12:00 PM stays 12:00.
// A date alone gets midnight; empty, blank and Null texts all become Null.
TEST(PickerText, BecomesTheStoredDateTimeOrNull) {
    auto db = dbtest::open(dbtest::demoFolder());
    struct Case {
        vb::Variant text;
        const char* stored;  // nullptr: Null
    } cases[] = {
        {"03/02/2024 01:05 PM", "2024-03-02 13:05:00"},
        {"03/02/2024 12:30 AM", "2024-03-02 00:30:00"},
        {"12/31/2024 12:00 PM", "2024-12-31 12:00:00"},
        {"03/02/2024", "2024-03-02 00:00:00"},
        {"", nullptr},
        {"   ", nullptr},
        {vb::Variant::null(), nullptr},
    };
    for (const Case& c : cases) {
        // The text is bound as a parameter, so Null reaches the function as Null and not as a
        // quoted word.
        auto rs = db->Execute("SELECT dbo.fn_LabPickerTextDateTime(?) AS v", {c.text});
        const vb::Variant v = rs->Fields("v");
        if (!c.stored) {
            EXPECT_TRUE(v.isNull()) << c.text.debugText().toStdString();
        } else {
            // In this pattern mm means the month after yyyy but the minutes after HH.
            EXPECT_EQ(vb::Format(v, "yyyy-mm-dd HH:mm:ss"), QString::fromLatin1(c.stored))
                << c.text.debugText().toStdString();
        }
    }
}

}  // namespace

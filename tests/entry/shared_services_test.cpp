// The small services the result forms call.
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/screen.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"
#include "tests/entry/entry_fixture.h"

#include <gtest/gtest.h>

namespace {

using entrytest::EntryTest;
using lab::ctx;

// Calls the services directly and checks the returned value, the state of the controls, the number
// of beeps or the stored row. Tests that need the database use the fixture, whose entry object
// opens the connection; the others are plain tests on local forms. The services for the frame and
// the buttons work on the form they are given, while SelectActiveText takes no argument and
// depends on a form being active. A ConvertCase is one line of the conversion table: factor,
// value, column and the text expected.
struct ConvertCase {
    const char* factor;
    const char* value;
    int16_t column;
    const char* expected;
};

TEST(ConvertUnitValue, Table) {
    // Column 8 multiplies by the factor and column 3 divides by it, with two decimals: 10 and 2
    // give "20.00" or "5.00", 150 divided by 0.1 gives "1500.00", and 0.004 times 2 is 0.008,
    // shown as "0.01". A zero factor, or a factor or value that is empty or no number, gives an
    // empty text instead of an error. Spaces around a number do not matter.
    const ConvertCase cases[] = {
        {"2", "10", 8, "20.00"}, {"2", "10", 3, "5.00"},  {"3", "1", 3, "0.33"},
        {"0", "10", 8, ""},      {"", "10", 8, ""},       {"abc", "10", 8, ""},
        {"2", "abc", 8, ""},     {"2", "", 3, ""},        {"18", "5.5", 8, "99.00"},
        {"0.1", "150", 3, "1500.00"}, {" 2 ", "1", 8, "2.00"}, {"2", "0.004", 8, "0.01"},
    };
    for (const ConvertCase& c : cases)
        EXPECT_EQ(lab::ConvertUnitValue(c.factor, c.value, "1126", c.column), c.expected)
            << c.factor << " " << c.value << " " << c.column;
    // The examination code changes nothing.
    EXPECT_EQ(lab::ConvertUnitValue("2", "10", "", 8), lab::ConvertUnitValue("2", "10", "9999", 8));
}

TEST(FilterKey, NumericFieldKeys) {
    ui::TestOperator op;
    const QString digits = "1234567890.";
    EXPECT_EQ(lab::FilterKey('7', digits, true), '7');
    EXPECT_EQ(lab::FilterKey('.', digits, true), '.');
    // Key 8 is Backspace. It is not among the allowed characters and passes only because the last
    // argument is true; with false it is refused below.
    EXPECT_EQ(lab::FilterKey(8, digits, true), 8);
    EXPECT_EQ(op.beeps(), 0);
    EXPECT_EQ(lab::FilterKey('a', digits, true), 0);
    EXPECT_EQ(lab::FilterKey('-', digits, true), 0);
    // Enter is refused even with the last argument true, so that flag does not let in every
    // control key.
    EXPECT_EQ(lab::FilterKey(13, digits, true), 0);
    EXPECT_EQ(lab::FilterKey(8, digits, false), 0);
    // One beep for each of the four refused keys: 'a', '-', Enter, and Backspace without the flag.
    // The accepted keys made none.
    EXPECT_EQ(op.beeps(), 4);
}

TEST(FilterKey, ComparesWithoutRegardToCaseAndReturnsTheKeyAsTyped) {
    ui::TestOperator op;
    // A lower-case key matches the capital in the list but comes back in lower case, so the filter
    // does not change what is typed.
    EXPECT_EQ(lab::FilterKey('a', "ABC", false), 'a');
    EXPECT_EQ(lab::FilterKey('A', "ABC", false), 'A');
    EXPECT_EQ(lab::FilterKey('c', "abc", false), 'c');
    EXPECT_EQ(lab::FilterKey('d', "abc", false), 0);
    EXPECT_EQ(op.beeps(), 1);
}

// A form with the medical-technologist frame and the three action buttons.
class FormWithButtons : public ui::Form {
public:
    // With complete false the form has no cmdPrint, which gives the test below a form that lacks
    // one of the three buttons.
    explicit FormWithButtons(bool complete) : Form("frmButtons") {
        fraMedTech = add<ui::Frame>("fraMedTech", 120, 120, 3000, 900);
        cmdSave = add<ui::CommandButton>("cmdSave", 120, 1200, 1200, 375);
        cmdVerify = add<ui::CommandButton>("cmdVerify", 1400, 1200, 1200, 375);
        if (complete) cmdPrint = add<ui::CommandButton>("cmdPrint", 2700, 1200, 1200, 375);
    }
    ui::Frame* fraMedTech;
    ui::CommandButton* cmdSave;
    ui::CommandButton* cmdVerify;
    // The only pointer with a default, since it is the only control the constructor may leave out.
    ui::CommandButton* cmdPrint = nullptr;
};

TEST(SetMedTechFrame, DisabledForClerksEnabledOtherwise) {
    FormWithButtons f(true);
    ctx().Clerk = true;
    lab::SetMedTechFrame(f);
    EXPECT_FALSE(f.fraMedTech->Enabled());
    // The frame is disabled at this point, so the call has to enable it, not merely leave it
    // alone. It also leaves Clerk off in the shared context.
    ctx().Clerk = false;
    lab::SetMedTechFrame(f);
    EXPECT_TRUE(f.fraMedTech->Enabled());
}

TEST(SetActionButtons, SetsAllThreeAndFailsWith438WhenOneIsMissing) {
    FormWithButtons f(true);
    // Disabling first and enabling afterwards makes both calls change something.
    lab::SetActionButtons(f, false);
    EXPECT_FALSE(f.cmdSave->Enabled());
    EXPECT_FALSE(f.cmdVerify->Enabled());
    EXPECT_FALSE(f.cmdPrint->Enabled());
    lab::SetActionButtons(f, true);
    EXPECT_TRUE(f.cmdSave->Enabled() && f.cmdVerify->Enabled() && f.cmdPrint->Enabled());

    // Only the error is checked; whether the two buttons that do exist were changed before it is
    // left open.
    FormWithButtons missing(false);
    try {
        lab::SetActionButtons(missing, false);
        ADD_FAILURE();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::err::MemberNotSupported);
    }
    ui::Form bare("frmBare");
    try {
        lab::SetMedTechFrame(bare);
        ADD_FAILURE();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::err::MemberNotSupported);
    }
}

TEST(SelectActiveText, SelectsTheWholeTextOfTheActiveTextBox) {
    class frmText : public ui::Form {
    public:
        frmText() : Form("frmText") {
            txt = add<ui::TextBox>("txtResult", 120, 120, 2000, 315);
            txt->setText("12.5 mg/dL");
        }
        ui::TextBox* txt;
    };
    ui::TestOperator op;
    auto f = std::make_shared<frmText>();
    // The focus has to be on the text box before the callback runs, because SelectActiveText finds
    // its target through the active form.
    op.on("frmText").focus("txtResult").run([](ui::Form& form) {
        auto* box = form.control<ui::TextBox>("txtResult");
        // Moves the caret away from the start, so that a SelStart of 0 afterwards is the service's
        // doing. The length of 10 is the whole of "12.5 mg/dL", space and unit included.
        box->setSelStart(3);
        lab::SelectActiveText();
        EXPECT_EQ(box->SelStart(), 0);
        EXPECT_EQ(box->SelLength(), 10);
    }).close();
    // Showing the form modally plays the queued actions, and the call returns once close() has
    // ended it.
    f->Show(ui::vbModal);
}

TEST(SelectActiveText, WithoutAnActiveFormFailsWith91) {
    // A form still active from elsewhere would make the expected error impossible, so the test
    // stops here in that case.
    ASSERT_EQ(ui::Screen::ActiveForm(), nullptr);
    try {
        lab::SelectActiveText();
        ADD_FAILURE();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::err::ObjectNotSet);
    }
}

TEST_F(EntryTest, GetServerDateIsTheDatabaseClock) {
    const vb::DateTime before = vb::DateTime::now();
    const vb::DateTime server = lab::GetServerDate();
    // A serial counts in days, so one minute is 1/1440, about 0.0007. The check therefore needs
    // the database clock and the local clock to agree to the minute, time zone included.
    const double oneMinute = 1.0 / (24 * 60);
    EXPECT_NEAR(server.serial(), before.serial(), oneMinute);
}

TEST_F(EntryTest, AddStockCardPassesTheValuesInTheProceduresOrder) {
    auto& c = ctx();
    c.RequestNum = "100020";
    c.RefNum = "CH100020";
    c.EmployeeCode = "MT001";
    c.LocationID = "LAB-SERO";
    // The order of the call is not the order of the procedure. The first value, "MR003", becomes
    // Arg02, and the two "CS" values, sixteenth and seventeenth here, fill Arg01 and Arg06.
    lab::AddStockCard("MR003", "L" + c.RequestNum, "I0004", "3/21/2024", c.RefNum, 2.5, 0, 1, c.EmployeeCode,
                      "PRN", c.EmployeeCode, c.LocationID, c.LocationID, "OPD", 1, vb::Variant("CS"), "CS", "",
                      "D", "", "", "I", 0, 1, "", 0, "", "", "", 0, "", "", "");

    // Takes the newest card with this Arg03, so a card left by an earlier run is not read by
    // mistake.
    auto rs = entrytest::sideConnection().Execute(
        "SELECT * FROM Inventory..tbStockCard WHERE Arg03 = ? ORDER BY StockCardID DESC LIMIT 1",
        {vb::Variant("L100020")});
    ASSERT_FALSE(rs->Eof());
    // Builds the column name with two digits, padded with a zero: 1 gives Arg01 and 29 gives
    // Arg29.
    auto arg = [&](int i) { return rs->Fields(QStringLiteral("Arg%1").arg(i, 2, 10, QLatin1Char('0'))); };
    EXPECT_EQ(arg(1).toString(), "CS");
    EXPECT_EQ(arg(6).toString(), "CS");
    EXPECT_EQ(arg(2).toString(), "MR003");
    EXPECT_EQ(arg(4).toString(), "I0004");
    EXPECT_EQ(arg(5).toString(), "3/21/2024");
    EXPECT_EQ(arg(7).toString(), "CH100020");
    EXPECT_EQ(arg(8).toDouble(), 2.5);
    EXPECT_EQ(arg(9).toDouble(), 0.0);
    EXPECT_EQ(arg(10).toDouble(), 1.0);
    EXPECT_EQ(arg(11).toString(), "MT001");
    EXPECT_EQ(arg(12).toString(), "PRN");
    EXPECT_EQ(arg(14).toString(), "D");
    EXPECT_EQ(arg(15).toString(), "MT001");
    EXPECT_EQ(arg(16).toString(), "LAB-SERO");
    EXPECT_EQ(arg(17).toString(), "LAB-SERO");
    EXPECT_EQ(arg(18).toString(), "OPD");
    EXPECT_EQ(arg(21).toString(), "I");
    EXPECT_EQ(arg(22).toLong(), 0);
    EXPECT_EQ(arg(23).toLong(), 1);
    EXPECT_EQ(arg(29).toLong(), 1);
    EXPECT_EQ(arg(30).toLong(), 0);
}

TEST_F(EntryTest, AddStockCardFailureReachesTheCaller) {
    // The demo procedure refuses a line without an item code.
    try {
        // The empty third argument is the item code, the value that arrives as Arg04 in the test
        // above.
        lab::AddStockCard("MR003", "L1", "", "3/21/2024", "CH1", 1, 0, 1, "MT001", "PRN", "MT001", "L", "L", "OPD",
                          1, vb::Variant("CS"), "CS", "", "D", "", "", "I", 0, 1, "", 0, "", "", "", 0, "", "", "");
        ADD_FAILURE();
    } catch (const vb::Error& e) {
        // The procedure's own message must reach the caller, so the text is checked and not just
        // that some error came.
        EXPECT_TRUE(e.description().contains("item code"));
    }
}

}  // namespace

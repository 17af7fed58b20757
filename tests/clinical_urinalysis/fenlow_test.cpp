// The fixed-list combo on a form of its own, over the demo lists.
#include "entry/conn_settings.h"
#include "entry/public_enums.h"
#include "entry/request_context.h"
#include "forms/clinical_microscopy/fenlow/fenlow.h"
#include "forms/clinical_microscopy/urinalysis/frm_urinalysis.h"
#include "platform/ui/form.h"
#include "platform/vb/error.h"
#include "tests/clinical_urinalysis/urinalysis_fixture.h"

namespace {

using urinalysis_test::ClinicalFormTest;

class FenlowTest : public ClinicalFormTest {
protected:
    // The same settings lookup that gives the connection string for the laboratory database; the
    // tests hand it to SetConnection themselves.
    QString connection() const { return lab::connectionSettings().connStr(lab::regString, "LABORATORY"); }
    ui::Form form{QStringLiteral("frmHost")};
};

TEST_F(FenlowTest, LoadsTheChoicesAndTheDefaultOfAField) {
    // The index given here, 3, is both the place in the xCbo control array and the field whose
    // rows are asked for below.
    lab::Fenlow* c = lab::placeFenlow(form, 3, 0, 0, 2000, 315);
    c->SetConnection(connection(), "LABORATORY");
    // One procedure serves both calls: "0" asks for the choices and "1" for the default, and the
    // last argument is the field.
    c->LoadList("Lab_Load_UrinalysisValues", "0", "3");
    c->LoadDefault("Lab_Load_UrinalysisValues", "1", "3");
    // Fatal, so that List(5) below is read only when there are six entries.
    ASSERT_EQ(c->ListCount(), 6);
    EXPECT_EQ(c->List(0), "1.005");
    EXPECT_EQ(c->List(5), "1.030");
    EXPECT_EQ(c->ListValue(), "1.015");
    EXPECT_EQ(form.controls("xCbo", 3), c);
}

TEST_F(FenlowTest, AValueGivenBeforeTheLoadIsKeptAndAnyTextMayBeTyped) {
    lab::Fenlow* c = lab::placeFenlow(form, 0, 0, 0, 2000, 315);
    // The default of field 0 is Yellow, so the load below would overwrite this text if it did not
    // respect a value already present.
    c->setListValue("Reddish brown");  // not on the list
    c->SetConnection(connection(), "LABORATORY");
    c->LoadList("Lab_Load_UrinalysisValues", "0", "0");
    c->LoadDefault("Lab_Load_UrinalysisValues", "1", "0");
    EXPECT_EQ(c->ListValue(), "Reddish brown");
    // The value is kept, yet the choices must still have been loaded.
    EXPECT_GT(c->ListCount(), 3);
}

TEST_F(FenlowTest, MembersShareOneConnectionAndAFieldWithoutRowsStaysEmpty) {
    lab::Fenlow* a = lab::placeFenlow(form, 0, 0, 0, 2000, 315);
    lab::Fenlow* b = lab::placeFenlow(form, 99, 0, 400, 2000, 315);
    // Neither combo is given a connection of its own; loadFixedLists supplies it. Field 99 has no
    // rows, which must leave its combo empty and not stop the load of the other.
    lab::loadFixedLists({a, b}, "Lab_Load_UrinalysisValues", true);
    EXPECT_EQ(a->ListValue(), "Yellow");
    EXPECT_EQ(b->ListCount(), 0);
    EXPECT_EQ(b->ListValue(), "");
}

TEST_F(FenlowTest, FailuresAreTheDatabasesOwn) {
    lab::Fenlow* c = lab::placeFenlow(form, 0, 0, 0, 2000, 315);
    // FAIL() returns from the test when nothing is thrown. Error 91 is Visual Basic's "object
    // variable not set", here the connection that SetConnection has not yet supplied.
    try {
        c->LoadList("Lab_Load_UrinalysisValues", "0", "0");
        FAIL() << "a list without a connection loaded";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 91);
    }
    c->SetConnection(connection(), "LABORATORY");
    // With a connection in place the error comes from the database, so only its base type is
    // checked.
    EXPECT_THROW(c->LoadList("Lab_Load_NoSuchValues", "0", "0"), std::exception);
}

// Up to member 18 the column is member + 1; from 19 on it is member + 2, so 18 gives 19 and 19
// gives 21.
TEST(UrinalysisSavedPosition, FindingsSkipColumnTwenty) {
    const std::pair<int, int> cases[] = {{0, 1}, {13, 14}, {18, 19}, {19, 21}, {23, 25}};
    for (auto [member, position] : cases) EXPECT_EQ(lab::urinalysisSavedPosition(member), position) << member;
}

}  // namespace

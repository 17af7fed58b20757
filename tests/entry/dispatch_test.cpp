// Which form each pair of format codes opens, through Show_ResultEntry on the
// demo database, and the pure table for pairs the demo has no request for.
#include "entry/dispatch_table.h"
#include "tests/support/stub_result_form.h"
#include "platform/ui/label.h"
#include "platform/ui/test_operator.h"
#include "tests/entry/entry_fixture.h"

#include <gmock/gmock.h>

namespace {

// One expected outcome. Only the request number drives the test; codes is printed on failure, so
// it has to be kept in step by hand with the examination the demo database holds for that request.
struct DispatchCase {
    const char* request;
    const char* codes;    // FormType/ValueType of its examination, for messages
    const char* form;     // nullptr: "Exam not yet formatted."
};

// Every row of the dispatch, the codes without a form, and lower case.
const DispatchCase Cases[] = {
    {"100001", "H/0", "frmAPTT"},           {"100002", "H/1", "frmAPTT"},
    {"100003", "H/B", "frmStone"},          {"100004", "H/U", "frmUrinalysis"},
    {"100005", "H/H", "frmHistopath"},      {"100006", "H/P", "frmBethesda"},
    {"100007", "H/W", "frmNVExams"},        {"100008", "H/R", "frmABG"},
    {"100009", "H/S", "frmStool"},          {"100010", "H/L", "frmBodyFluid"},
    {"100011", "H/T", "frmtyphidot"},       {"100012", "H/E", "frmFecalysis"},
    {"100013", "H/O", "frmFecalysis"},      {"100014", "H/F", "frmSemenAnalysis"},
    {"100015", "H/K", "frmGramStain"},      {"100016", "H/X", "frmNormalRange"},
    {"100017", "H/Y", "frmANAPanel"},       {"100018", "H/4", "frmAfb"},
    {"100019", "H/8", "frmAPAS"},           {"100020", "P/5", "frmWithCutOff"},
    {"100021", "P/D", "frmWithCutOff"},     {"100022", "P/I", "frmWithCutOff"},
    {"100023", "P/2", "frmNVExams"},        {"100024", "P/3", "frmNVExams"},
    {"100025", "P/6", "frmNVExams"},        {"100026", "P/1", "frmWithNormalValues"},
    {"100027", "P/7", "frmWithNormalValues"}, {"100028", "P/8", "frmWithNormalValues"},
    {"100029", "P/B", "frmWithNormalValues"}, {"100030", "D/0", "frmWithCutOff"},
    {"100031", "J/1", "frmMicrobiology"},   {"100032", "J/C", "frmCS"},
    {"100033", "J/", "frmCS"},              {"100034", "2/", "frmNVExams"},
    {"100035", "3/", "frmNVExams"},         {"100036", "6/", "frmNVExams"},
    {"100037", "9/", "frmNVExams"},         {"100038", "4/", "frmSpecificFormat"},
    {"100039", "1/", "frmWithNormalValues"}, {"100040", "7/", "frmWithNormalValues"},
    {"100041", "8/", "frmWithNormalValues"}, {"100042", "B/", "frmWithNormalValues"},
    {"100043", "5/", "frmWithCutOff"},      {"100044", "W/", "frmWithCutOff"},
    {"100045", "I/", "frmWithCutOff"},      {"100046", "X/1", "frmCrossmatching"},
    {"100047", "X/2", "frmCrossmatching"},  {"100048", "Q/", "frmTB"},
    {"100049", "Z/", "frmMyFormat"},
    {"100050", "H/Z", nullptr},             {"100051", "P/A", nullptr},
    {"100052", "X/3", nullptr},             {"100053", "/", nullptr},
    {"100054", "h/U", nullptr},             {"100055", "j/1", nullptr},
};

// EntryTest is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class DispatchThroughEntry : public entrytest::EntryTest,
                             public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchThroughEntry, OpensTheFormOrSaysExamNotFormatted) {
    const DispatchCase& c = GetParam();
    ui::TestOperator op;
    // The operator's steps are laid down before show is called, because the form is modal and the
    // call returns only once the form has been closed.
    if (c.form) {
        op.on(QString::fromLatin1(c.form)).run([](ui::Form& f) {
            // This program links no form library: the test stand-in names its class.
            EXPECT_EQ(f.control<ui::Label>("lblMessage")->Caption(),
                      lab::StubResultForm::stubText(f.Name()));
        }).click("cmdClose");
    } else {
        // The expected prompt is given with the answer, and the exact text, title, icon and
        // buttons are compared again after the call.
        op.answer(ui::vbOK, "Exam not yet formatted.");
    }
    // An error raised by the entry object would otherwise leave the later checks looking at a
    // half-finished run. The code pair in the message tells which rule was being tried.
    ASSERT_NO_THROW(show(QString::fromLatin1(c.request))) << c.codes;

    if (c.form) {
        // The size is asserted, not merely expected, because the next lines index element 0. One
        // form also means that dispatch stopped at its first match and opened nothing after it.
        ASSERT_EQ(op.shownForms().size(), 1u) << c.codes;
        EXPECT_EQ(op.shownForms()[0].name, QString::fromLatin1(c.form)) << c.codes;
        EXPECT_TRUE(op.shownForms()[0].modal);
        EXPECT_TRUE(op.messages().empty());
    } else {
        // A pair without a form must give the message and nothing else: no form before it and no
        // second message after it.
        EXPECT_TRUE(op.shownForms().empty()) << c.codes;
        ASSERT_EQ(op.messages().size(), 1u) << c.codes;
        EXPECT_EQ(op.messages()[0].prompt, "Exam not yet formatted.");
        EXPECT_EQ(op.messages()[0].title, "Invalid Exam Format");
        EXPECT_EQ(op.messages()[0].icon, ui::vbInformation);
        EXPECT_EQ(op.messages()[0].buttons, ui::vbOKOnly);
    }
}

INSTANTIATE_TEST_SUITE_P(DemoRequests, DispatchThroughEntry, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<DispatchCase>& p) {
                             // Test names may hold only letters, digits and underscores, so the
                             // slash in a pair such as H/0 rules it out. The request number is
                             // unique in the table and gives names such as Request100001.
                             return std::string("Request") + p.param.request;
                         });

// "HH" shows that the whole code is compared and not just its first character. "H" with an empty
// value type finds nothing, because the H rows are chosen by value type, unlike the rows tried in
// the next test.
TEST(DispatchTable, CodesAreCaseSensitiveAndOneCharacterEach) {
    EXPECT_FALSE(lab::chooseForm("h", "U"));
    EXPECT_FALSE(lab::chooseForm("H", "u"));
    EXPECT_FALSE(lab::chooseForm("HH", "U"));
    EXPECT_FALSE(lab::chooseForm("H", ""));
    EXPECT_FALSE(lab::chooseForm("", "1"));
}

TEST(DispatchTable, AnyValueTypeRows) {
    // The values include an empty text, a lower-case letter and a letter that other form types
    // give a meaning to, so a row that takes any value cannot depend on what stands there.
    for (const char* v : {"", "0", "Z", "x", "P"}) {
        EXPECT_EQ(lab::chooseForm("D", v)->formClass, "frmWithCutOff") << v;
        EXPECT_EQ(lab::chooseForm("Q", v)->formClass, "frmTB") << v;
        EXPECT_EQ(lab::chooseForm("Z", v)->formClass, "frmMyFormat") << v;
        EXPECT_EQ(lab::chooseForm("J", v)->formClass, "frmCS") << v;
        EXPECT_EQ(lab::chooseForm("9", v)->formClass, "frmNVExams") << v;
    }
    // J has both a specific row and a general one. The specific row must win: J/1 gives
    // frmMicrobiology, while the other J values tried above fall through to frmCS.
    EXPECT_EQ(lab::chooseForm("J", "1")->formClass, "frmMicrobiology");
}

TEST(DispatchTable, OnlyTyphidotIsShared) {
    // Comparing two truth values checks both directions: frmtyphidot has to be shared, and a row
    // of another class must not be.
    for (const lab::DispatchRow& row : lab::dispatchTable())
        EXPECT_EQ(row.shared, row.formClass == "frmtyphidot") << row.formClass.toStdString();
    // The number of distinct classes, not of rows: frmNVExams, for example, serves H/W, P/2 and 9
    // but counts once. The cases above name the same 25, so a new form class needs this number
    // raised and a case added.
    EXPECT_EQ(lab::dispatchFormClasses().size(), 25);
}

}  // namespace

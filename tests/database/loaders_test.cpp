// The loaders' procedures on the demo database.
#include "tests/database/demo_database.h"

#include <gtest/gtest.h>

using dbtest::demoFolder;

namespace {

// The tests share one connection, opened on the demo folder itself and not on a copy, and read
// through it with procedures or plain statements. Whatever a test writes is therefore seen by the
// tests after it: a write belongs between BeginTrans and RollbackTrans, as in RequestEdgeRows.
class DemoDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite() { conn = dbtest::open(demoFolder()); }
    static void TearDownTestSuite() { conn.reset(); }
    static std::shared_ptr<ado::Connection> conn;
};
std::shared_ptr<ado::Connection> DemoDatabase::conn;

// Names and order both count. TheRequestRowHasItsThirtySevenColumnsInOrder compares the whole list
// with the record set's field names, and EveryDispatchRowHasADemoRequest walks it for the text
// check, so a column added to the procedure must be added here at the same place.
const QStringList requestColumns = {
    "HospNum", "IDNum", "PatientName", "Sex", "Age", "CivilStatus", "RoomID", "Class", "Ward", "requestdate",
    "Doctor", "Rush", "RefNum", "Transplant", "Dialysis", "ORNum", "ExamName", "LabSection", "SectionID", "Code",
    "FormType", "ValueType", "Pathologist", "SpecimenID", "Specimen", "Reader", "ReaderID", "Physician",
    "PhysicianID", "SupExamID", "SupExam", "ResidentId", "Resident", "WithReagent", "PatientType", "Method",
    "BloodType"};

}  // namespace

// Looks each request up by its number and compares its two type codes. An empty code in the table,
// as for 100033, is expected as an empty string and not as Null, since both columns also go
// through the text check at the end.
TEST_F(DemoDatabase, EveryDispatchRowHasADemoRequest) {
    const struct {
        const char* request;
        const char* formType;
        const char* valueType;
    } rows[] = {
        {"100001", "H", "0"}, {"100002", "H", "1"}, {"100003", "H", "B"}, {"100004", "H", "U"}, {"100005", "H", "H"},
        {"100006", "H", "P"}, {"100007", "H", "W"}, {"100008", "H", "R"}, {"100009", "H", "S"}, {"100010", "H", "L"},
        {"100011", "H", "T"}, {"100012", "H", "E"}, {"100013", "H", "O"}, {"100014", "H", "F"}, {"100015", "H", "K"},
        {"100016", "H", "X"}, {"100017", "H", "Y"}, {"100018", "H", "4"}, {"100019", "H", "8"}, {"100020", "P", "5"},
        {"100021", "P", "D"}, {"100022", "P", "I"}, {"100023", "P", "2"}, {"100024", "P", "3"}, {"100025", "P", "6"},
        {"100026", "P", "1"}, {"100027", "P", "7"}, {"100028", "P", "8"}, {"100029", "P", "B"}, {"100030", "D", "0"},
        {"100031", "J", "1"}, {"100032", "J", "C"}, {"100033", "J", ""},  {"100034", "2", ""},  {"100035", "3", ""},
        {"100036", "6", ""},  {"100037", "9", ""},  {"100038", "4", ""},  {"100039", "1", ""},  {"100040", "7", ""},
        {"100041", "8", ""},  {"100042", "B", ""},  {"100043", "5", ""},  {"100044", "W", ""},  {"100045", "I", ""},
        {"100046", "X", "1"}, {"100047", "X", "2"}, {"100048", "Q", ""},  {"100049", "Z", ""},  {"100050", "H", "Z"},
        {"100051", "P", "A"}, {"100052", "X", "3"}, {"100053", "", ""},   {"100054", "h", "U"}, {"100055", "j", "1"},
        {"100056", "H", "T"}, {"100057", "P", "1"}, {"100058", "P", "5"},
    };
    for (const auto& r : rows) {
        auto rs = conn->CallProcedure("Lab_Get_PatientInformation", {r.request});
        // Stops the test when a number gives no row or several, because the field checks below
        // need a current row; the EXPECTs after it let the remaining requests run.
        ASSERT_EQ(rs->RecordCount(), 1) << r.request;
        EXPECT_EQ(rs->Fields("FormType"), vb::Variant(r.formType)) << r.request;
        EXPECT_EQ(rs->Fields("ValueType"), vb::Variant(r.valueType)) << r.request;
        // Text columns never hold Null (the loader would fail on them).
        for (const QString& c : requestColumns) {
            // These two are not text: the request date is a date, or Null as for 100057, and
            // WithReagent is a number.
            if (c != "requestdate" && c != "WithReagent") {
                EXPECT_TRUE(rs->Fields(c).isString()) << r.request << " " << c.toStdString();
            }
        }
    }
}

// A newcomer reads the patient header beside the examination: the demo's
// patients are of a sex and an age that the examination is done for.
TEST_F(DemoDatabase, EveryRequestsPatientFitsItsExamination) {
    // The words are looked for in the examination's name after it is turned to upper case, so they
    // must be in upper case here. Both age limits are included: a patient of 21 or 65 fits PAP
    // SMEAR, one of 66 does not.
    const struct {
        const char* examWord;
        const char* sex;
        int minAge, maxAge;
    } rules[] = {
        {"PAP SMEAR", "F", 21, 65},  {"PREGNANCY", "F", 15, 50}, {"SEMEN", "M", 18, 60},
        {"SPERM", "M", 18, 60},      {"PROSTATE", "M", 40, 120},
    };
    auto requests = conn->Execute("SELECT RequestNum FROM tbLabRequest ORDER BY RequestNum");
    int checked = 0;
    for (; !requests->Eof(); requests->MoveNext()) {
        const QString request = requests->Fields(0).toString();
        auto rs = conn->CallProcedure("Lab_Get_PatientInformation", {request});
        ASSERT_EQ(rs->RecordCount(), 1) << request.toStdString();
        const QString exam = rs->Fields("ExamName").toString().toUpper();
        const QString sex = rs->Fields("Sex").toString();
        // Age comes as text. Text that is no number turns into 0, which is below the lowest
        // minimum, 15, and so fails the range check.
        const int age = rs->Fields("Age").toString().toInt();
        for (const auto& r : rules) {
            if (!exam.contains(QLatin1String(r.examWord))) continue;
            ++checked;
            EXPECT_EQ(sex, r.sex) << request.toStdString() << " " << exam.toStdString();
            EXPECT_TRUE(age >= r.minAge && age <= r.maxAge) << request.toStdString() << " " << exam.toStdString()
                                                            << ": " << age;
        }
    }
    // Without this floor the test would pass with nothing checked, for instance if the
    // examinations were renamed and no word matched any more.
    EXPECT_GE(checked, 15);
}

TEST_F(DemoDatabase, TheRequestRowHasItsThirtySevenColumnsInOrder) {
    auto rs = conn->CallProcedure("Lab_Get_PatientInformation", {"100020"});
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->FieldNames(), requestColumns);
    EXPECT_EQ(rs->Fields("HospNum"), vb::Variant("P0001"));
    EXPECT_EQ(rs->Fields("PatientName"), vb::Variant("DELA CRUZ, JUAN SANTOS"));
    EXPECT_EQ(rs->Fields("Sex"), vb::Variant("M"));
    // The age is text and belongs to the request's date, not to today: the 44th birthday was six
    // days before the request, and the number stays 44 in later years.
    EXPECT_EQ(rs->Fields("Age"), vb::Variant("44"));  // born 1980-03-15, requested 2024-03-21
    EXPECT_EQ(rs->Fields("requestdate"), vb::Variant(vb::DateTime::fromDateTime(2024, 3, 21, 7, 20)));
    EXPECT_EQ(rs->Fields("RefNum"), vb::Variant("CH100020"));
    EXPECT_EQ(rs->Fields("ExamName"), vb::Variant("HEPATITIS B SURFACE ANTIGEN"));
    EXPECT_EQ(rs->Fields("LabSection"), vb::Variant("SEROLOGY AND IMMUNOLOGY"));
    EXPECT_EQ(rs->Fields("Code"), vb::Variant("1120"));
    EXPECT_EQ(rs->Fields("Specimen"), vb::Variant("SERUM"));
    EXPECT_EQ(rs->Fields("Pathologist"), vb::Variant("ROBERTO L. SANTIAGO, M.D."));
    EXPECT_EQ(rs->Fields("ReaderID"), vb::Variant("D002"));
    EXPECT_EQ(rs->Fields("ResidentId"), vb::Variant("D005"));
    EXPECT_EQ(rs->Fields("WithReagent"), vb::Variant(1));
    EXPECT_EQ(rs->Fields("PatientType"), vb::Variant("I"));
    EXPECT_EQ(rs->Fields("BloodType"), vb::Variant("O+"));
}

TEST_F(DemoDatabase, RequestEdgeRows) {
    auto noDate = conn->CallProcedure("Lab_Get_PatientInformation", {"100057"});
    EXPECT_TRUE(noDate->Fields("requestdate").isNull());
    auto apostrophe = conn->CallProcedure("Lab_Get_PatientInformation", {"100058"});
    EXPECT_EQ(apostrophe->Fields("PatientName"), vb::Variant("O'BRIEN, KATHLEEN"));
    EXPECT_EQ(conn->CallProcedure("Lab_Get_PatientInformation", {"999999"})->RecordCount(), 0);
    // The server's number comparison ignores case, as the laboratory's server
    // does: a number with letters is found in another case.
    conn->BeginTrans();
    // The rename lives inside the transaction, because other tests on this connection look up
    // 100001.
    conn->Execute("UPDATE tbLabRequest SET RequestNum = 'LB-0001A' WHERE RequestNum = '100001'");
    // Code 1101 shows that the renamed row was found. A failing ASSERT here would leave the test
    // before the rollback, with the transaction still open on the shared connection; an EXPECT
    // goes on to it.
    EXPECT_EQ(conn->CallProcedure("Lab_Get_PatientInformation", {"lb-0001a"})->Fields("Code"), vb::Variant("1101"));
    conn->RollbackTrans();
}

TEST_F(DemoDatabase, TheSavedResultHeader) {
    auto rs = conn->CallProcedure("Lab_FormMaker_GetResult", {"100020"});
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->FieldNames(), QStringList({"lratime", "samplesubmitted", "ResultDate", "EntryMode", "Remarks",
                                             "AccessionNum", "Method", "DateFinished", "InstrumentID"}));
    // The four times differ, 8:30, 8:45, 9:30 and 9:40, so a procedure that mixed up two of these
    // columns would fail here.
    EXPECT_EQ(rs->Fields("lratime"), vb::Variant(vb::DateTime::fromDateTime(2024, 3, 21, 8, 45)));
    EXPECT_EQ(rs->Fields("samplesubmitted"), vb::Variant(vb::DateTime::fromDateTime(2024, 3, 21, 8, 30)));
    EXPECT_EQ(rs->Fields("ResultDate"), vb::Variant(vb::DateTime::fromDateTime(2024, 3, 21, 9, 40)));
    EXPECT_EQ(rs->Fields("EntryMode"), vb::Variant(1));
    EXPECT_EQ(rs->Fields("AccessionNum"), vb::Variant("S-24-0020"));
    EXPECT_EQ(rs->Fields("DateFinished"), vb::Variant(vb::DateTime::fromDateTime(2024, 3, 21, 9, 30)));
    EXPECT_TRUE(rs->Fields("InstrumentID").isNull());
    // Trailing blanks do not count; a request without a saved header has no row.
    EXPECT_EQ(conn->CallProcedure("Lab_FormMaker_GetResult", {"100020  "})->RecordCount(), 1);
    // Request 100001 exists, so the empty result comes from the missing header and not from an
    // unknown number.
    EXPECT_EQ(conn->CallProcedure("Lab_FormMaker_GetResult", {"100001"})->RecordCount(), 0);
}

TEST_F(DemoDatabase, TheExaminationsReagent) {
    const struct {
        const char* code;
        const char* reagentCode;
        const char* location;
        double quantity;
        const char* reagent;
    } cases[] = {
        {"1120", "R003", "LAB-SERO", 1, "HBSAG RAPID TEST KIT"},
        {"1139", "R005", "LAB-HEMA", 1, "HEMOGLOBIN, ANALYZER A"},  // the preferred of two
        {"1143", "R007", "LAB-SERO", 2, "RF LATEX KIT"},
    };
    for (const auto& c : cases) {
        auto rs = conn->CallProcedure("lab_getReagentInfo", {c.code});
        // One row is expected even for 1139, which has two reagents: the procedure itself has to
        // choose, and R005 is the one.
        ASSERT_EQ(rs->RecordCount(), 1) << c.code;
        EXPECT_EQ(rs->FieldNames(), QStringList({"ReagentCode", "LocationID", "Quantity", "Reagent"}));
        EXPECT_EQ(rs->Fields("ReagentCode"), vb::Variant(c.reagentCode));
        EXPECT_EQ(rs->Fields("LocationID"), vb::Variant(c.location));
        EXPECT_EQ(rs->Fields("Quantity").toDouble(), c.quantity);
        EXPECT_EQ(rs->Fields("Reagent"), vb::Variant(c.reagent));
    }
    EXPECT_EQ(conn->CallProcedure("lab_getReagentInfo", {"1102"})->RecordCount(), 0);
}

TEST_F(DemoDatabase, TheHospitalHeaderAndTheServerClock) {
    // The name reaches into a second database, Patient_Data, over the same connection; the two
    // dots leave the owner part out.
    auto rs = conn->Execute("select * from Patient_Data..tbHospitalInfo");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields("Company"), vb::Variant("Riverside General Hospital"));
    EXPECT_EQ(rs->Fields("address1"), vb::Variant("123 Mabini Street, Riverside City"));
    EXPECT_TRUE(rs->Fields("Title").isString());
    // The clock's value changes from run to run, so the test asks just for a date. getdate() is a
    // SQL Server function that SQLite lacks, so the connection has to supply it.
    EXPECT_TRUE(conn->Execute("SELECT getdate() as serverdate")->Fields("serverdate").isDate());
}

// The host's patient header: a cut-off request opened by the host (as
// "sorvane-host 100058" and the request list open one) has the patient, the
// request and the examination named above its form, in the band the form's
// default Top leaves, and the header goes with the form.
#include "entry/request_context.h"
#include "forms/numeric/cutoff/frm_with_cutoff.h"
#include "host/host_options.h"
#include "host/open_request.h"
#include "host/patient_header.h"
#include "platform/ado/connection.h"
#include "platform/com/registry.h"
#include "platform/settings/settings.h"
#include "platform/vb/error.h"
#include "platform/ui/picture.h"
#include "platform/ui/test_operator.h"
#include "tests/support/form_scenario.h"

#include <QPainter>
#include <cstdio>

namespace {

class PatientHeaderTest : public formtest::FormScenarioTest {
protected:
    static void SetUpTestSuite() {
        lab::registerCutOffForm();
        prepareDemoDatabase();
    }
    QString area() const override { return QStringLiteral("host"); }
};

// The screen as the technologist sees it: the header and the form where they stand.
void saveScreenPicture(host::PatientHeader& header, const ui::Form& form, const QString& path) {
    const QImage formPicture = ui::FormPicture(form);
    const QRect formRect(form.window()->pos(), formPicture.size());
    const QRect all = header.geometry().united(formRect);
    QImage screen(all.right() + 1, all.bottom() + 1, QImage::Format_RGB32);
    screen.fill(QColor(0x3A, 0x6E, 0xA5));  // a desktop behind the windows
    QPainter p(&screen);
    p.drawPixmap(header.geometry().topLeft(), header.grab());
    p.drawImage(formRect.topLeft(), formPicture);
    p.end();
    ASSERT_TRUE(screen.save(path)) << path.toStdString();
    std::printf("picture: %s\n", path.toLocal8Bit().constData());
}

TEST_F(PatientHeaderTest, TheHostShowsThePatientAboveTheOpenFormUntilItCloses) {
    host::HostOptions options;
    options.employeeCode = "MT001";
    host::PatientHeader header;
    ui::TestOperator op;
    op.on("frmWithCutOff")
        .run([&header](ui::Form& f) {
            ASSERT_TRUE(header.isVisible());
            const lab::RequestContext& c = lab::ctx();
            // What the entry object loaded for the form is what the header names.
            EXPECT_EQ(header.lines(),
                      QStringList({"O'BRIEN, KATHLEEN", "Hosp. No. " + c.HospNum + "      Age/Sex " + c.Age + " y / " +
                                                            c.Sex + "      Room -",
                                   "Request No. 100058      " + c.ExamName + "      Requested by " + c.Doctor}));
            EXPECT_FALSE(c.Doctor.isEmpty());
            // Above the form in the band its Top leaves, never over it, and without the focus.
            EXPECT_LT(header.geometry().bottom(), f.window()->geometry().top());
            EXPECT_GE(header.height(), 100);
            EXPECT_FALSE(header.isActiveWindow());
            saveScreenPicture(header, f, formtest::outputFolder("host") + "/patient_header.png");
        })
        .close();
    auto entry = com::createObject("Sorvane.clsResultEntry");
    const auto connection = host::openHostConnection();
    host::openRequest(*entry, *connection, options, "100058", &header);
    connection->Close();
    EXPECT_FALSE(header.isVisible());
    EXPECT_EQ(lab::ctx().RequestNum, "100058");
}

TEST_F(PatientHeaderTest, ARequestTheDatabaseDoesNotHoldHasNoHeader) {
    ado::Connection connection;
    connection.Open(QStringLiteral("Provider=SQLOLEDB.8;Initial Catalog=LABORATORY;Data Source=") + folder_);
    EXPECT_FALSE(host::readPatientHeader(connection, "999999"));
    const auto info = host::readPatientHeader(connection, " 100058 ");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->requestNum, "100058");
    EXPECT_EQ(info->patientName, "O'BRIEN, KATHLEEN");
    connection.Close();
}

// "Requested by" names the requesting doctor, else the request's physician.
TEST_F(PatientHeaderTest, RequestedByIsTheRequestingDoctorElseThePhysician) {
    const auto name = [this](const char* id) {
        return scalar("SELECT DoctorName FROM Build_File..vwCoDoctorName WHERE DoctorID = ?", {id});
    };
    const struct {
        vb::Variant doctorId;
        vb::Variant physicianId;
        QString shown;
    } cases[] = {
        {"D006", "D003", name("D006")},
        {vb::Variant::null(), "D003", name("D003")},
        {vb::Variant::null(), vb::Variant::null(), "-"},
    };
    ASSERT_FALSE(name("D003").isEmpty());
    ado::Connection connection;
    connection.Open(QStringLiteral("Provider=SQLOLEDB.8;Initial Catalog=LABORATORY;Data Source=") + folder_);
    for (const auto& c : cases) {
        execute("UPDATE tbLabRequest SET DoctorID = ?, PhysicianID = ? WHERE RequestNum = '100058'",
                {c.doctorId, c.physicianId});
        const auto info = host::readPatientHeader(connection, "100058");
        ASSERT_TRUE(info);
        const QString line = host::headerLines(*info).value(2);
        EXPECT_TRUE(line.endsWith("      Requested by " + c.shown)) << line.toStdString();
    }
    connection.Close();
}

// Against a database server the host logs on with the user and password the
// settings name, as the server does: no Windows login it cannot use here.
TEST_F(PatientHeaderTest, TheHostLogsOnToADatabaseServerWithTheSettingsUser) {
    const auto put = [](const char* key, const QString& value) {
        settings::SaveSetting(QString::fromLatin1(settings::Application),
                              QString::fromLatin1(settings::ConnectionSection), QString::fromLatin1(key), value);
    };
    put(settings::ServerKey, QStringLiteral("127.0.0.1,1"));  // nothing listens there
    put(settings::UserKey, QStringLiteral("LABUSER"));
    put(settings::PasswordKey, QStringLiteral("not-shown"));
    QString failure;
    try {
        host::openHostConnection();
    } catch (const vb::Error& e) {
        failure = e.description();
    }
    put(settings::UserKey, QString());
    put(settings::PasswordKey, QString());
    put(settings::ServerKey, folder_);
    EXPECT_FALSE(failure.isEmpty());  // no server answers
    EXPECT_FALSE(failure.contains(QStringLiteral("Windows login"))) << failure.toStdString();
    EXPECT_FALSE(failure.contains(QStringLiteral("not-shown")));
}

}  // namespace

// The date and time pickers with the forms' custom formats.
#include "platform/controls/controls.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/ui.h"
#include "platform/vb/conversions.h"

#include <QTest>
#include <ctime>
#include <gtest/gtest.h>

namespace {

// Drives date and time pickers by code, keys and clicks, and checks the text, value, errors and
// Change events that come out. The form holds a date picker, a time picker and a text box, and
// counts the date picker's changes. Tests that need a user queue their steps on a test operator
// first and then show the form modally, which runs the steps until the close step ends it. Other
// tests set values on a form that is not shown. Several compare a picker before and after
// focusWidget has made its editor, so the order of those calls matters.
class frmDates : public ui::Form {
public:
    frmDates() : Form("frmDates") {
        setClientSize(6000, 2000);
        // The typing test depends on this: Enter in dtSubmitted must land in dtSubmittedTime, the
        // control added next.
        setEnterMovesNext(true);
        dtSubmitted = add<ui::DTPicker>("dtSubmitted", 120, 120, 1500, 315);
        dtSubmitted->setFormat(ui::dtpCustom);
        dtSubmitted->setCustomFormat("MM/dd/yyyy");
        dtSubmittedTime = add<ui::DTPicker>("dtSubmittedTime", 1740, 120, 1500, 315);
        dtSubmittedTime->setFormat(ui::dtpCustom);
        dtSubmittedTime->setCustomFormat("HH:mm:ss AM/PM");
        dtSubmittedTime->setUpDown(true);
        txtMethod = add<ui::TextBox>("txtMethod", 3360, 120, 1500, 315);
        // Values set from code count here as well as typed ones, so the expected counts include
        // each test's own setup calls.
        dtSubmitted->Change = [this] { ++changes; };
    }
    ui::DTPicker* dtSubmitted = nullptr;
    ui::DTPicker* dtSubmittedTime = nullptr;
    ui::TextBox* txtMethod = nullptr;
    int changes = 0;
};

}  // namespace

TEST(DTPicker, CustomFormatsShowAsTheFormsExpect) {
    auto f = std::make_shared<frmDates>();
    f->dtSubmitted->setValue(vb::Variant("01/31/2024"));
    f->dtSubmittedTime->setValue(vb::Variant("02:05:09 PM"));
    EXPECT_EQ(f->dtSubmitted->Text(), "01/31/2024");
    EXPECT_EQ(f->dtSubmittedTime->Text(), "02:05:09 PM");
    // The text shows a 12-hour clock, but Hour reads on the 24-hour clock, so 02 PM is 14.
    EXPECT_EQ(f->dtSubmittedTime->Hour(), 14);
    EXPECT_EQ(f->dtSubmittedTime->Minute(), 5);
    // In vb::Format the place of mm decides its meaning: next to dd it gives the month 01, after
    // HH it gives the minutes 05. With AM/PM in the pattern, HH gives 02 and not 14.
    EXPECT_EQ(vb::Format(f->dtSubmitted->Value(), "mm/dd/yyyy"), "01/31/2024");
    EXPECT_EQ(vb::Format(f->dtSubmittedTime->Value(), "HH:mm AM/PM"), "02:05 PM");
}

TEST(DTPicker, QtPatternsForTheOriginalsCustomFormats) {
    struct Case {
        const char* original;
        const char* qt;
    };
    // Qt's hh counts to 12 only beside AP, so a pattern with AM/PM or tt must give hh, and HH:mm
    // without a marker must keep HH. Separators are quoted so that Qt shows them as they are.
    for (const Case& c : {Case{"MM/dd/yyyy", "MM'/'dd'/'yyyy"}, Case{"HH:mm:ss AM/PM", "hh':'mm':'ss' 'AP"},
                          Case{"HH:mm", "HH':'mm"}, Case{"hh:mm tt", "hh':'mm' 'AP"}, Case{"dd-MMM-yy", "dd'-'MMM'-'yy"}}) {
        EXPECT_EQ(ui::qtDisplayFormat(c.original), c.qt) << c.original;
    }
}

TEST(DTPicker, ChangeOnCodeAndNullWithTheCheckBox) {
    auto f = std::make_shared<frmDates>();
    f->dtSubmitted->setValue(vb::Variant(vb::DateTime::fromDate(2024, 3, 1)));
    // Setting the date it already holds raises no second Change.
    f->dtSubmitted->setValue(vb::Variant(vb::DateTime::fromDate(2024, 3, 1)));
    EXPECT_EQ(f->changes, 1);
    int number = 0;
    try {
        f->dtSubmitted->setValue(vb::Variant("not a date"));
    } catch (const vb::Error& e) {
        number = e.number();
    }
    EXPECT_EQ(number, 13);
    // number still holds 13 here, so if null were accepted the check for 380 would fail.
    try {
        f->dtSubmitted->setValue(vb::Variant::null());
    } catch (const vb::Error& e) {
        number = e.number();
    }
    EXPECT_EQ(number, 380);
    // Null counts as a value only once the picker has its check box; the same call was refused
    // with 380 just before.
    f->dtSubmitted->setCheckBox(true);
    f->dtSubmitted->setValue(vb::Variant::null());
    EXPECT_TRUE(f->dtSubmitted->Value().isNull());
    f->dtSubmitted->setValue(vb::Variant("03/02/2024"));
    EXPECT_EQ(f->dtSubmitted->Day(), 2);
    // The three are the first date, the null and the last date. The repeated date and the two
    // refused values add nothing.
    EXPECT_EQ(f->changes, 3);
}

TEST(DTPicker, TypingChangesTheValueAndEnterMovesOn) {
    ui::TestOperator op;
    auto f = std::make_shared<frmDates>();
    f->dtSubmitted->setValue(vb::Variant("01/31/2024"));
    QString where;
    // The steps must be queued before Show, which blocks until the form closes. Only the month is
    // checked later, since the 31st cannot be kept in February.
    op.on("frmDates")
        .focus("dtSubmitted")
        .press("Up")  // the month section: 02/..
        .press("Enter")
        .run([&](ui::Form& form) { where = form.ActiveControl()->Name(); })
        .close();
    f->Show(ui::vbModal);
    EXPECT_EQ(f->dtSubmitted->Month(), 2);
    // One change comes from setValue before the form is shown and one from Up; Enter adds none.
    EXPECT_EQ(f->changes, 2);
    EXPECT_EQ(where, "dtSubmittedTime");
}

// A picker keeps the date and time it is given: the clock's local time is
// not applied to it, so an hour that a daylight-saving change skips (or
// repeats) in the workstation's zone stays as typed.
TEST(DTPicker, KeepsTheTimeGivenInAnyZone) {
    // A variable that is not set gives a null array, unlike one that is set but empty. The restore
    // below needs that difference.
    const QByteArray tz = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    tzset();
    {
        // The inner block destroys the form while the test's zone is still in force, before the
        // old one is put back.
        auto f = std::make_shared<frmDates>();
        f->dtSubmittedTime->setValue(vb::Variant("03/10/2024 02:30:00 AM"));  // skipped there that night
        EXPECT_EQ(f->dtSubmittedTime->Text(), "02:30:00 AM");
        // The picker's own text shows only the time, so the date part it was given is checked
        // through Value.
        EXPECT_EQ(vb::Format(f->dtSubmittedTime->Value(), "mm/dd/yyyy HH:mm AM/PM"), "03/10/2024 02:30 AM");
        f->dtSubmitted->setValue(vb::Variant("11/03/2024"));
        EXPECT_EQ(f->dtSubmitted->Text(), "11/03/2024");
    }
    // A failed EXPECT does not leave the test, so this still runs and later tests get the zone
    // they started with.
    if (tz.isNull()) qunsetenv("TZ"); else qputenv("TZ", tz);
    tzset();
}

// A picker shows and reads the same before its editor is made as after.
TEST(DTPicker, ReadsTheSameBeforeAndAfterItsEditorIsMade) {
    struct Setup {
        const char* name;
        int format;
        const char* custom;
        bool upDown;
    };
    const Setup setups[] = {{"date", ui::dtpCustom, "MM/dd/yyyy", false},
                            {"time", ui::dtpCustom, "HH:mm:ss AM/PM", true},
                            {"short", ui::dtpShortDate, "", false},
                            {"long", ui::dtpLongDate, "", false},
                            {"clock", ui::dtpTime, "", false}};
    // The values reach for the edges: the last second of year 9999, an early year, a time with no
    // date and a leap day. With five setups they make 25 pairs of pickers.
    const char* values[] = {"01/31/2024 02:05:09 PM", "12/31/9999 11:59:59 PM", "01/01/1500 08:00:00 AM",
                            "00:30:00", "02/29/2024"};
    for (const Setup& s : setups) {
        for (const char* v : values) {
            SCOPED_TRACE(std::string(s.name) + " " + v);
            ui::Form f("frmTwo");
            auto* lazy = f.add<ui::DTPicker>("dtLazy", 0, 0, 1500, 315);
            auto* made = f.add<ui::DTPicker>("dtMade", 0, 400, 1500, 315);
            for (ui::DTPicker* p : {lazy, made}) {
                p->setFormat(s.format);
                // An empty custom text means the setup uses a built-in format, so the custom
                // format is left alone.
                if (*s.custom) p->setCustomFormat(s.custom);
                p->setUpDown(s.upDown);
            }
            // The order is the point of the test: made has its editor before a value arrives,
            // while lazy takes the value first.
            ASSERT_NE(made->focusWidget(), nullptr);  // makes its editor
            lazy->setValue(vb::Variant(v));
            made->setValue(vb::Variant(v));
            EXPECT_EQ(lazy->Text().toStdString(), made->Text().toStdString());
            EXPECT_EQ(lazy->dateTime().serial(), made->dateTime().serial());
            EXPECT_EQ(lazy->Second(), made->Second());
            // Now lazy makes its editor around a value it already holds, and neither the text nor
            // the serial may move.
            lazy->focusWidget();
            EXPECT_EQ(lazy->Text().toStdString(), made->Text().toStdString());
            EXPECT_EQ(lazy->dateTime().serial(), made->dateTime().serial());
        }
    }
}

// The first press on a picker lands in the editor it makes: on the time
// picker's up arrow it steps the hour, and the focus is in the picker.
TEST(DTPicker, TheFirstClickGoesToTheEditorItMakes) {
    ui::TestOperator op;
    auto f = std::make_shared<frmDates>();
    f->dtSubmittedTime->setValue(vb::Variant("02:05:09 PM"));
    QWidget* face = f->dtSubmittedTime->widget();
    op.on("frmDates")
        .run([&](ui::Form&) {
            // Four pixels in from the right edge and three down from the top is on the up arrow.
            QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(face->width() - 4, 3));
        })
        .run([&](ui::Form& form) { EXPECT_EQ(form.ActiveControl()->Name(), "dtSubmittedTime"); })
        .close();
    f->Show(ui::vbModal);
    EXPECT_EQ(f->dtSubmittedTime->Text(), "03:05:09 PM");
}

// Until its editor is made a picker draws the same pixels the editor shows.
TEST(DTPicker, ItsFaceLooksAsItsEditorDoes) {
    auto f = std::make_shared<frmDates>();
    f->dtSubmitted->setValue(vb::Variant("01/31/2024"));
    f->dtSubmittedTime->setValue(vb::Variant("02:05:09 PM"));
    // One picker is disabled, so the grey look is compared as well as the normal one.
    f->dtSubmittedTime->setEnabled(false);
    for (ui::DTPicker* p : {f->dtSubmitted, f->dtSubmittedTime}) {
        SCOPED_TRACE(p->Name().toStdString());
        // This picture must be taken before focusWidget, or the editor would be compared with
        // itself.
        const QImage face = p->widget()->grab().toImage();
        p->focusWidget();  // makes the editor
        const QImage editor = p->widget()->grab().toImage();
        EXPECT_TRUE(face == editor);
    }
}

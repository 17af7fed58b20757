// Templates are found inside the reports folder only, as the forms spell
// their names.
#include "platform/report/template_locator.h"
#include "platform/vb/error.h"
#include "tests/report/report_fixture.h"
#include "tests/support/test_env.h"

#include <QFile>
#include <gtest/gtest.h>

using report::locateTemplate;

class TemplateLocator : public ::testing::Test {
protected:
    // The file secret.RPT is a real template one level above root. An error for it therefore comes
    // from where it lies and not from its absence.
    void SetUp() override {
        base = testenv::freshDir("locator");
        root = base + "/reports";
        reporttest::writeFile(root, "LabPrint_ShortFormWithRemark.RPT", "@body\n");
        reporttest::writeFile(root, "LabPrint_Ana Profile.rpt", "@body\n");
        reporttest::writeFile(root, "shared/patient_block.html", "");
        reporttest::writeFile(base, "secret.RPT", "@body\n");
    }
    // Gives 0 when the template is found, otherwise the number of the vb::Error, so a table of
    // cases can compare plain numbers.
    int errorOf(const QString& path) {
        try {
            locateTemplate(root, path);
        } catch (const vb::Error& e) {
            return e.number();
        }
        return 0;
    }
    QString base, root;
};

// Case is ignored, backslashes count as separators, and the path may be absolute or relative to
// root. The result carries the spelling on disk, which matters on a file system that tells case
// apart.
TEST_F(TemplateLocator, FindsNamesAsTheFormsSpellThem) {
    // The form writes "WIthRemark"; the file says "WithRemark".
    EXPECT_EQ(locateTemplate(root, root + "\\LabPrint_ShortFormWIthRemark.RPT"),
              root + "/LabPrint_ShortFormWithRemark.RPT");
    EXPECT_EQ(locateTemplate(root, root + "/labprint_ana profile.RPT"), root + "/LabPrint_Ana Profile.rpt");
    EXPECT_EQ(locateTemplate(root, "LabPrint_Ana Profile.rpt"), root + "/LabPrint_Ana Profile.rpt");
    EXPECT_EQ(locateTemplate(root, "Shared\\Patient_Block.html"), root + "/shared/patient_block.html");
}

TEST_F(TemplateLocator, NothingOutsideTheFolder) {
    struct Case {
        QString path;
        int error;
    };
    // Error 75 means the path leads out of root, 53 that it stays inside but names no template
    // file. "shared/../../secret.RPT" goes down one folder and up two, so it ends in base.
    const Case cases[] = {
        {root + "\\..\\secret.RPT", 75},
        {"../secret.RPT", 75},
        {"shared/../../secret.RPT", 75},
        {base + "/secret.RPT", 75},
        {"/etc/passwd", 75},
        {root + "x/LabPrint_Ana Profile.rpt", 75},  // a sibling folder whose name starts alike
        {"LabPrint_Missing.RPT", 53},
        {"", 53},
        {"shared", 53},  // a folder is no template
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.path), c.error) << c.path.toStdString();
}

TEST_F(TemplateLocator, ALinkOutOfTheFolderIsRefused) {
    // The first argument is the target, the second the link. The link's own path lies inside root,
    // so a check of the path text alone would let it through; the target has to be followed.
    ASSERT_TRUE(QFile::link(base + "/secret.RPT", root + "/LabPrint_Link.RPT"));
    EXPECT_EQ(errorOf("LabPrint_Link.RPT"), 75);
}

TEST_F(TemplateLocator, MissingFileSaysWhatAndWhere) {
    try {
        locateTemplate(root, root + "\\LabPrint_Widal.RPT");
        FAIL();
    } catch (const vb::Error& e) {
        // The message names the file asked for and the folder searched.
        EXPECT_TRUE(e.description().contains("LabPrint_Widal.RPT"));
        EXPECT_TRUE(e.description().contains(root));
    }
}

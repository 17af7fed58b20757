// Every form reopens one saved demo request and saves it again untouched:
// every stored column of the request then holds what it held before, except
// the save mode and the stamps of the save (when, by whom). One row a form.
#include "forms/clinical_microscopy/body_fluid/frm_body_fluid.h"
#include "forms/clinical_microscopy/fecalysis/frm_fecalysis.h"
#include "forms/clinical_microscopy/semen/frm_semen_analysis.h"
#include "forms/clinical_microscopy/sperm_count/frm_sperm_count.h"
#include "forms/clinical_microscopy/stone/frm_stone.h"
#include "forms/clinical_microscopy/stool/frm_stool.h"
#include "forms/clinical_microscopy/urinalysis/frm_urinalysis.h"
#include "forms/coagulation_serology/abg/frm_abg.h"
#include "forms/coagulation_serology/ana_panel/frm_ana_panel.h"
#include "forms/coagulation_serology/apas/frm_apas.h"
#include "forms/coagulation_serology/aptt/frm_aptt.h"
#include "forms/coagulation_serology/crossmatching/frm_crossmatching.h"
#include "forms/coagulation_serology/normal_range/frm_normal_range.h"
#include "forms/coagulation_serology/typhidot/frm_typhidot.h"
#include "forms/configurable/free_text_format/frm_free_text_format.h"
#include "forms/configurable/nv_exams/frm_nv_exams.h"
#include "forms/microbiology/afb/frm_afb.h"
#include "forms/microbiology/cs/frm_cs.h"
#include "forms/microbiology/gram_stain/frm_gram_stain.h"
#include "forms/microbiology/tb/frm_tb.h"
#include "forms/numeric/cutoff/frm_with_cutoff.h"
#include "forms/numeric/normal_values/frm_with_normal_values.h"
#include "forms/microbiology/bacteriology/frm_microbiology.h"
#include "forms/pathology/bethesda/frm_bethesda.h"
#include "forms/pathology/histopath/frm_histopath.h"
#include "forms/pathology/pap_smear_digits/frm_pap_smear.h"
#include "forms/pathology/papsmear/frm_papsmear.h"
#include "platform/ui/test_operator.h"
#include "platform/vb/conversions.h"
#include "tests/lost_update/other_workstation.h"
#include "tests/support/form_scenario.h"

#include <QStringList>
#include <map>

namespace {

struct SavedRequest {
    const char* form;          // the form's class
    const char* request;       // a saved demo request it opens
    void (*registerForm)();
    enum class Way { Dispatch, Chooser, ClassName } way = Way::Dispatch;  // how the request reaches the form
    friend void PrintTo(const SavedRequest& r, std::ostream* os) { *os << r.form << " " << r.request; }
};

// Columns a save writes anew each time: the save mode, when and by whom it
// ran; the header's ResultDate is the time of the save.
bool stampColumn(const QString& table, const QString& column) {
    static const QStringList stamps{"SaveMode", "SavedAt", "SavedBy", "LoggedAt"};
    if (stamps.contains(column, Qt::CaseInsensitive)) return true;
    return table.compare("tbLabResultHeader", Qt::CaseInsensitive) == 0 &&
           column.compare("ResultDate", Qt::CaseInsensitive) == 0;
}

// Tables that record each save (a log, the last edit, the sign-off) rather than the result.
bool saveRecord(const QString& table) {
    static const QStringList records{"tbLabMicroscopySaveLog", "tbLabResultLastEdit", "tbLabSignOff", "tbLabSaveStamp"};
    return records.contains(table, Qt::CaseInsensitive);
}

// A date-time to the minute: the pickers send their pairs to the minute, so
// seconds of a demo row are no value a user could keep.
QString cellText(const vb::Variant& v) {
    if (v.isDate()) return vb::Format(v, QStringLiteral("yyyy-mm-dd hh:nn"));
    return lab::cellText(v);
}

class ReopenResave : public formtest::FormScenarioTest, public ::testing::WithParamInterface<SavedRequest> {
protected:
    static void SetUpTestSuite() { prepareDemoDatabase(); }
    QString area() const override { return QStringLiteral("reopen"); }

    // table -> its rows of the request, as sorted texts of "column=value".
    std::map<QString, QStringList> stored(const QString& requestNum) const {
        std::map<QString, QStringList> out;
        const lab::QueryRows tables =
            sql("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'tbLab%' ORDER BY name");
        for (int t = 0; t < tables.count(); ++t) {
            const QString table = tables.text(t, "name");
            if (saveRecord(table)) continue;
            const lab::QueryRows columns = sql("SELECT name, pk, type FROM pragma_table_info(?)", {table});
            QStringList kept;
            bool keyed = false;
            for (int c = 0; c < columns.count(); ++c) {
                const QString column = columns.text(c, "name");
                if (column.compare("RequestNum", Qt::CaseInsensitive) == 0) keyed = true;
                // A row id the table numbers itself is no value of the result.
                const bool rowId = columns.text(c, "pk") == "1" &&
                                   columns.text(c, "type").compare("INTEGER", Qt::CaseInsensitive) == 0;
                if (!rowId && !stampColumn(table, column)) kept << column;
            }
            if (!keyed) continue;
            const lab::QueryRows rows =
                sql("SELECT * FROM " + table + " WHERE RequestNum = ?", {requestNum});
            QStringList texts;
            for (int r = 0; r < rows.count(); ++r) {
                QStringList cells;
                for (const QString& column : kept) cells << column + "=" + cellText(rows.value(r, column));
                texts << cells.join(" | ");
            }
            texts.sort();
            if (!texts.isEmpty()) out[table] = texts;
        }
        return out;
    }
};

TEST_P(ReopenResave, AnUntouchedResaveStoresWhatWasSaved) {
    const SavedRequest& p = GetParam();
    p.registerForm();
    const auto before = stored(p.request);
    ASSERT_FALSE(before.empty()) << "no saved rows";
    ASSERT_TRUE(before.count("tbLabLogbook")) << "the demo request is not logged";
    {
        ui::TestOperator op;
        // A form that does not sign off or print on Save leaves these steps unused
        // (the operator reports them as it goes, at the end of this block).
        op.setFailureHandler([](const QString& m) {
            if (!(m.contains("never came up") && (m.startsWith("frmMedTech") || m.startsWith("frmReportViewer"))))
                ADD_FAILURE() << m.toStdString();
        });
        if (p.way == SavedRequest::Way::Chooser)
            op.on("frmBethesda").click("optChoice", 0).click("cmdUse");  // the Bethesda choice
        op.on(p.form).click("cmdSave");
        op.on("frmMedTech").close();
        op.on("frmReportViewer").close();
        if (p.way == SavedRequest::Way::ClassName)
            openByClassName(p.form, p.request, formtest::Modes{.editMode = true});
        else
            openRequest(p.request, formtest::Modes{.editMode = true});
        EXPECT_TRUE(op.messages().empty()) << op.messages().front().prompt.toStdString();
    }
    const auto after = stored(p.request);
    for (const auto& [table, rows] : before) {
        const auto found = after.find(table);
        ASSERT_NE(found, after.end()) << table.toStdString() << " lost its rows";
        EXPECT_EQ(found->second.join("\n"), rows.join("\n")) << table.toStdString();
    }
    for (const auto& [table, rows] : after)
        EXPECT_TRUE(before.count(table)) << table.toStdString() << " gained rows: " << rows.join("\n").toStdString();
}

// Every form's save runs the one check: a save that another workstation made
// while the form was open refuses the form's save, which stores nothing (the
// stamp stays the other's), and the form stays open until the user exits.
TEST_P(ReopenResave, ASaveMadeElsewhereMeanwhileRefusesTheFormsSave) {
    const SavedRequest& p = GetParam();
    p.registerForm();
    const QString request = QString::fromLatin1(p.request);
    ui::TestOperator op;
    if (p.way == SavedRequest::Way::Chooser) op.on("frmBethesda").click("optChoice", 0).click("cmdUse");
    op.on(p.form)
        .run([&](ui::Form&) { ASSERT_TRUE(lost_update::saveElsewhere(folder_, request, "S-OTHER")); })
        .click("cmdSave")
        .run([](ui::Form& f) { EXPECT_TRUE(f.isShown()); })
        .click("cmdExam", 1);
    op.answer(ui::vbOK, "This result was saved by " + lost_update::OtherName);
    if (p.way == SavedRequest::Way::ClassName)
        openByClassName(p.form, p.request, formtest::Modes{.editMode = true});
    else
        openRequest(p.request, formtest::Modes{.editMode = true});

    EXPECT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(scalar("SELECT SaveCount || ' ' || SavedBy FROM tbLabSaveStamp WHERE RequestNum = ?", {request}),
              "1 MT002");
}

// The layout-text form (frmMyFormat) has no save, so it has no row.
const SavedRequest kSavedRequests[] = {
    {"frmWithCutOff", "360010", lab::registerCutOffForm},
    {"frmWithNormalValues", "350006", lab::registerNormalValuesForm},
    {"frmNVExams", "400055", lab::registerNVExamsForm},
    {"frmSpecificFormat", "400056", lab::registerSpecificFormatForm},
    {"frmUrinalysis", "510052", lab::registerUrinalysisForm},
    {"frmStone", "510053", lab::registerStoneForm},
    {"frmFecalysis", "520051", lab::registerFecalysisForm},
    {"frmStool", "520012", lab::registerStoolForm},
    {"frmBodyFluid", "520022", lab::registerBodyFluidForm},
    {"frmSemenAnalysis", "560051", lab::registerSemenAnalysisForm},
    {"frmCS", "610002", lab::registerCSForm},
    {"frmTB", "640002", lab::registerTBForm},
    {"frmAfb", "640012", lab::registerAfbForm},
    {"frmGramStain", "640022", lab::registerGramStainForm},
    {"frmAPTT", "710051", lab::registerApttForm},
    {"frmtyphidot", "710061", lab::registerTyphidotForm},
    {"frmAPAS", "710071", lab::registerApasForm},
    {"frmCrossmatching", "720051", lab::registerCrossmatchingForm},
    {"frmABG", "720061", lab::registerABGForm},
    {"frmANAPanel", "720071", lab::registerANAPanelForm},
    {"frmNormalRange", "730020", lab::registerNormalRangeForm},
    {"frmMicrobiology", "620002", lab::registerMicrobiologyForm},
    {"frmHistopath", "810002", lab::registerHistopathForm},
    {"frmPapsmear", "820002",
     [] {
         lab::registerBethesdaForm();
         lab::registerPapsmearForm();
     },
     SavedRequest::Way::Chooser},
    {"frmPap_Smear", "820006", lab::registerPapSmearDigitForm, SavedRequest::Way::ClassName},
};

INSTANTIATE_TEST_SUITE_P(EveryForm, ReopenResave, ::testing::ValuesIn(kSavedRequests),
                         [](const auto& row) { return std::string(row.param.form) + "_" + row.param.request; });

}  // namespace

// The twelve panels of frmNormalRange, one frame each, all at one place.
#include "forms/coagulation_serology/normal_range/frm_normal_range.h"

#include "forms/coagulation_serology/normal_range/normal_range_panels.h"

#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace lab {

namespace {

// Left edges, widths and heights shared by the panels. kRow (420) is larger than kField (315), so
// boxes on neighbouring rows stay 105 apart.
constexpr int kCaption = 240;
constexpr int kResult = 3000;
constexpr int kResultWidth = 2400;
constexpr int kNormal = 5700;
constexpr int kNormalWidth = 3000;
constexpr int kField = 315;
constexpr int kRow = 420;
constexpr int kLine = 255;

// Places controls in whichever frame `frame` points to, so it must be switched before a panel's
// first control. One builder serves all twelve panels because `labels` keeps counting across them;
// a second builder would start again at Label1(0) and clash with labels that exist.
struct PanelBuilder {
    ui::Form& form;
    std::array<ui::TextBox*, 40>& boxes;
    ui::Frame* frame = nullptr;
    int labels = 0;  // the captions and fixed texts are members of the array Label1

    ui::Label* label(const QString& text, int left, int top, int width, int height = kLine) {
        auto* l = form.addArray<ui::Label>(QStringLiteral("Label1"), labels++, left, top, width, height, frame);
        l->setCaption(text);
        return l;
    }
    // The index is both the control's array number and its place in txtResult. It must lie between
    // 0 and 39, since the array's operator[] does no range check, and patientBox and the save
    // slots find a box by the same number.
    ui::TextBox* box(int index, int left, int top, int width, int height = kField) {
        auto* b = form.addArray<ui::TextBox>(QStringLiteral("txtResult"), index, left, top, width, height, frame);
        boxes[size_t(index)] = b;
        return b;
    }
    // A normal value as the fixed text of a box: never saved.
    ui::TextBox* normalBox(int index, const QString& text, int top, bool locked = false, int lines = 1) {
        // One line gives the usual 315; three lines give 60 + 3 * 230 = 750.
        auto* b = box(index, kNormal, top, kNormalWidth, lines == 1 ? kField : 60 + lines * 230);
        if (lines > 1) b->setMultiLine(true);
        b->setText(text);
        b->setLocked(locked);
        return b;
    }
    void columnHeads(int top, int resultLeft = kResult, int normalLeft = kNormal) {
        label("RESULT", resultLeft, top, kResultWidth)->setFontBold(true);
        label("NORMAL RANGE", normalLeft, top, kNormalWidth)->setFontBold(true);
    }
    // A caption, its result box and a normal box on one row.
    void row(const QString& caption, int result, int normal, const QString& normalText, int top) {
        // The caption sits 30 below the top of the box so that the two texts line up. Its width,
        // 3000 - 240 - 60 = 2700, ends it 60 before the result column.
        label(caption, kCaption, top + 30, kResult - kCaption - 60);
        box(result, kResult, top, kResultWidth);
        // A negative index means no normal box here; panels 2 and 3 use it to add a taller one of
        // their own.
        if (normal >= 0) normalBox(normal, normalText, top);
    }
    // Lines of label captions, one below the other.
    void lines(const QStringList& texts, int left, int top, int width) {
        // Step and height are both 240, less than kLine, so the lines stand close without
        // overlapping.
        for (int i = 0; i < texts.size(); ++i) label(texts[i], left, top + i * 240, width, 240);
    }
};

}  // namespace

// Each index from 0 to 39 is used exactly once over the twelve panels, for a typed value or for a
// normal text, so no entry of txtResult is left null afterwards. Keep that when adding or moving a
// box.
void frmNormalRange::buildPanels(int left, int top, int width, int height) {
    PanelBuilder b{*this, txtResult};
    // All frames exist before any is filled, share one rectangle and start hidden; making one
    // visible is left to a later step.
    for (int k = 0; k < normalrange::kPanelCount; ++k) {
        fraSub[size_t(k)] = addArray<ui::Frame>(QStringLiteral("fraSub"), k, left, top, width, height);
        fraSub[size_t(k)]->setVisible(false);
    }

    // 0: prothrombin time.
    b.frame = fraSub[0];
    b.label("Report", kCaption, 300, 900, kField)->setBorderStyle(1);
    // The box starts at 1240 and this width ends it at width - 240, the same margin as on the
    // left.
    b.box(0, kCaption + 1000, 300, width - kCaption - 1240);
    b.columnHeads(840);
    // Box 1 is this panel's patient value, and boxes 2, 3 and 4 are the sources of Control,
    // Activity and INR in the save slots. Boxes 5 to 8 only show ranges.
    b.row("Patient", 1, 5, "12 - 14 seconds", 1200);
    b.row("Control", 2, 6, "10 - 14 seconds (verify)", 1200 + kRow);
    b.row("% Activity", 3, 7, "70 - 120%", 1200 + 2 * kRow);
    b.row("INR", 4, 8, "< 1.2", 1200 + 3 * kRow);

    // 1: Coombs' test; its patient line stays hidden (and is still saved).
    b.frame = fraSub[1];
    b.columnHeads(240);
    // Made directly on the form because it belongs to lblLabels, not to the Label1 array the
    // builder numbers.
    auto* patientCaption = addArray<ui::Label>(QStringLiteral("lblLabels"), 36, kCaption, 630, 2000, kLine, fraSub[1]);
    patientCaption->setCaption("PATIENT");
    patientCaption->setVisible(false);
    // patientBox(1) returns 14, so the box has to exist even though nobody sees it.
    b.box(14, kResult, 600, kResultWidth)->setVisible(false);
    // Builds one caption and combo row. The dropdown style also accepts typed text, so a value
    // need not be one of the two items.
    auto combo = [&](const char* name, const QString& caption, int rowTop) {
        b.label(caption, kCaption, rowTop + 30, kResult - kCaption - 60);
        auto* c = add<ui::ComboBox>(QString::fromLatin1(name), kResult, rowTop, kResultWidth, kField, fraSub[1]);
        c->setStyle(ui::vbComboDropdown);
        c->AddItem("NEGATIVE");
        c->AddItem("POSITIVE");
        return c;
    };
    cboDirect = combo("cboDirect", "DIRECT COOMB'S TEST", 600 + kRow);
    // Boxes 15 and 17 are locked, unlike the normal boxes of the other panels, which keep the
    // default and can be typed over.
    b.normalBox(15, "NEGATIVE", 600 + kRow, true);
    cboIndirect = combo("cboIndirect", "INDIRECT COOMB'S TEST", 600 + 2 * kRow);
    b.normalBox(17, "NEGATIVE", 600 + 2 * kRow, true);

    // 2: bleeding and clotting time.
    b.frame = fraSub[2];
    b.columnHeads(240);
    b.row("PATIENT'S BLEEDING TIME", 18, -1, {}, 600);
    // This box reaches from 600 to 1350, over the next row's place at 1020, which is why the
    // clotting row starts at 600 + 3 * 420 = 1860.
    b.normalBox(22, "1-7 min (Ivy Method)     \n2.3 min - 9.5 min (Simplate)\n", 600, false, 3);
    b.row("PATIENT'S CLOTTING TIME", 19, 16, "7-15 min (Lee-White Method)", 600 + 3 * kRow);

    // 3 to 6: one value against one range.
    b.frame = fraSub[3];
    b.columnHeads(240);
    b.row("Patient", 21, -1, {}, 600);
    b.normalBox(26, "Adult: 0 - 200 IU/ml\n6 - 14 yrs.: 0 - 250 IU/ml\n", 600, false, 3);
    // Each entry is a panel, its result box, its normal box and the range. {4, 23, 28} puts the
    // value of panel 4 in box 23 and "3% - 6%" in box 28. The result numbers must agree with
    // patientBox, which returns 23, 24 and 12 for these panels.
    const struct {
        int panel, result, normal;
        const char* text;
    } singles[] = {{4, 23, 28, "3% - 6%"}, {5, 24, 30, "0 - 31.3 U/ml"}, {6, 12, 9, "0.00 - 15.00 ng/ml"}};
    for (const auto& s : singles) {
        b.frame = fraSub[size_t(s.panel)];
        b.columnHeads(240);
        b.row("Patient", s.result, s.normal, QString::fromLatin1(s.text), 600);
    }

    // 7: B-HCG with its table of normal values.
    b.frame = fraSub[7];
    b.columnHeads(240);
    b.label("B- HCG", kCaption, 630, 2000);
    // Narrower than other result boxes: it ends at 4500, leaving room for the unit at 4600.
    b.box(10, kResult, 600, 1500);
    b.label("mIU/ml", kResult + 1600, 630, 800);
    b.label("NORMAL VALUES :", kCaption, 1230, 2000)->setFontBold(true);
    const char* const hcg[][3] = {{"0 - 1", "weeks", "0 - 50"},           {"1 - 2", "weeks", "40 - 300"},
                                  {"2 - 3", "weeks", "100 - 1,000"},      {"3 - 4", "weeks", "500 - 6,000"},
                                  {"1 - 2", "months", "5,000 - 6,000"},   {"2 - 3", "months", "10,000 - 100,000"},
                                  {"2nd", "trimester =", "3,000 - 50,000"}, {"3rd", "trimester =", "1,000 - 50,000"}};
    // The count must match the rows of hcg. The first row shares the heading's line at 1230 and
    // the last one stands at 1230 + 7 * 300 = 3330.
    for (int i = 0; i < 8; ++i) {
        const int t = 1230 + i * 300;
        b.label(hcg[i][0], 2400, t, 700);
        b.label(hcg[i][1], 3150, t, 1100);
        b.label(hcg[i][2], 4300, t, 1600);
        b.label("mIU/ml", 6000, t, 900);
    }

    // 8: thyroid panel; the normal values stand left of the results.
    b.frame = fraSub[8];
    b.columnHeads(240, 6000, 2400);
    // The result numbers are the sources that the save slots name for panel 8, such as 13 for T3
    // and 31 for FT4. `sub` is the digit drawn small, or empty for none.
    const struct {
        const char* caption;
        const char* sub;
        int result;
        const char* normal;
    } thyroid[] = {{"T-Uptake", "", 11, "0.72     -     1.24   units"}, {"Total T", "3", 13, "0.8       -     2.0     ng/ml"},
                   {"Total T", "4", 20, "4.66     -     9.32   ug/dl"}, {"FTI", "", 25, "5.0       -     12.0   ug/dl"},
                   {"PBI", "", 27, "4.0       -     8.0     ug/dl"},   {"TSH", "", 29, "0.25     -     5.0     uIU/ml"},
                   {"FT", "4", 31, "0.71     -    1.85    ng/dl"}};
    for (int i = 0; i < 7; ++i) {
        const int t = 600 + i * kRow;
        b.label(thyroid[i].caption, kCaption, t + 30, 1200);
        // The small digit of "T3", "T4" and "FT4" sits low behind its caption.
        if (*thyroid[i].sub) {
            // "FT" is shorter than "Total T", so its digit goes at 480 instead of 820. The test is
            // on row 6, so reordering the table means changing it too.
            const int at = i == 6 ? kCaption + 240 : kCaption + 580;
            b.label(QString::fromLatin1(thyroid[i].sub), at, t + 120, 200, 200)->setFontSize(6);
        }
        b.label(thyroid[i].normal, 2400, t + 30, 3400);
        b.box(thyroid[i].result, 6000, t, kResultWidth);
    }

    // 9: LH, FSH and prolactin with their ranges by sex and phase.
    b.frame = fraSub[9];
    b.columnHeads(240, 2000, 3800);
    // The heading over the four phase lines, used for both LH and FSH. Each line is a single
    // label, so the spaces inside the text do the aligning.
    const QString phases = QStringLiteral("Female                    :");
    b.label("LH", kCaption, 630, 1600);
    // The box numbers run downwards here: 38 for LH, 37 for FSH and 36 for prolactin, as in the
    // save slots.
    b.box(38, 2000, 600, 1600);
    // Six lines from 630 at 240 apart end at 2070, clear of the FSH box at 2200.
    b.lines({"Male                        : 2 - 12             mIU/ml", phases,
             "  Follicular Phase     : 1 - 18             mIU/ml", "  Mid-Cycle Peak     : 24 - 105         mIU/ml",
             "  Luteal Phase         : 2 - 13             mIU/ml", "  Post Menopausal  : 15 - 62           mIU/ml"},
            3800, 630, 5000);
    b.label("FSH", kCaption, 2230, 1600);
    b.box(37, 2000, 2200, 1600);
    b.lines({"Male                        : 1 - 8               mIU/ml", phases,
             "  Follicular Phase     : 4 - 13             mIU/ml", "  Mid-Cycle Peak     : 5 - 22             mIU/ml",
             "  Luteal Phase         : 2 - 13             mIU/ml", "  Post Menopausal  : 20 - 138         mIU/ml"},
            3800, 2230, 5000);
    b.label("PROLACTIN", kCaption, 3830, 1600);
    b.box(36, 2000, 3800, 1600);
    b.lines({"Male                        : 1.61 - 18.77  ng/ml", "Female                    : 1.39 - 24.20  ng/ml"},
            3800, 3830, 5000);

    // 10: total and free PSA.
    b.frame = fraSub[10];
    b.columnHeads(240);
    // Boxes 32 and 34 are the saved values; 33 and 35 only show their ranges.
    b.row("TOTAL PSA", 32, 33, "0.00 - 4.00 ng/ml", 600);
    b.row("FREE PSA", 34, 35, "0.000 - 0.934 ng/ml", 600 + kRow);

    // 11: one value with adult ranges by sex and age.
    b.frame = fraSub[11];
    b.columnHeads(240);
    b.label("PATIENT", kCaption, 630, 2000);
    b.box(39, kResult, 600, kResultWidth);
    // These lines are too long for the normal column, so they go below the result box, which ends
    // at 915.
    b.lines({"ADULT MALES (18-30 YRS.) : 18.7 - 323.0 ng/ml", "ADULT MALES (31-60 YRS.) : 16.4 - 293.9 ng/ml",
             "ADULT FEMALES (PREMENOPAUSAL) : 6.9 - 282.5 ng/ml",
             "ADULT FEMALES (POSTMENOPAUSAL) : 14.0 - 233.1 ng/ml"},
            kResult, 1100, 5500);
}

}  // namespace lab

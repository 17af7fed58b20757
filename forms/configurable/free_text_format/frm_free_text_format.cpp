/*
 * Shows a free-text examination as two grids of text lines and results on two tabs, and saves each
 * grid row as one statement. setupResultArea loads both grids for the request in the shared
 * RequestContext, and Setup_Exam then breaks multi-line descriptions into rows for format "4".
 * Saving takes two steps that share SaveStatements: Build_Statements captures the header and rows
 * into it, and Execute_Statements runs that list as one unit. Build_Statements must therefore have
 * succeeded first.
 */
#include "forms/configurable/free_text_format/frm_free_text_format.h"

#include "entry/form_registry.h"
#include "entry/request_context.h"
#include "forms/configurable/exam_entry/exam_report.h"
#include "forms/configurable/exam_entry/ornquil.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_control.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/ui/units.h"
#include "dialogs/dialog_queries.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

constexpr int kFormWidth = 12400;
constexpr int kFormHeight = 7200;
constexpr int kTabTop = 1300, kTabWidth = 10095, kTabHeight = 5055;
constexpr int kGridLeft = 150, kGridTop = 450, kGridWidth = 9855, kGridHeight = 4450;
// The progress row starts at 1300 + 5055 + 120 = 6475 twips; with a height of 315 it ends at 6790,
// inside the 7200 form height.
constexpr int kProgressTop = kTabTop + kTabHeight + 120;
constexpr int kTextRowHeight = 800;

FrameOptions specificOptions() {
    FrameOptions o;
    o.clock = NewResultClock::Server;
    o.printOnlyWhenAsked = false;  // every action prints after the sign-off
    o.header.remarksHeight = 315;
    o.save.reagentBooking = false;
    return o;
}

// The values are matched to CapturedHeader by position. Three neighbours are date-times, so
// swapping them would still compile and save times in the wrong places.
exams::CapturedHeader capturedHeader() {
    const RequestContext& c = ctx();
    return {c.AccessionNum, c.SampleSubmitted, c.LRATime, c.DateFinished, c.Remarks, c.ResultMethod};
}

}  // namespace

frmSpecificFormat::frmSpecificFormat()
    : ResultFormFrame(QStringLiteral("frmSpecificFormat"), specificOptions(), ResetAutoClose) {
    buildControls();
    addMethod(QStringLiteral("Setup_Exam"), [this](com::Args& args) {
        requireArgs(args, 0, 0);
        Setup_Exam();
        return vb::Variant();
    });
}

frmSpecificFormat::~frmSpecificFormat() = default;

void frmSpecificFormat::buildControls() {
    setClientSize(kFormWidth, kFormHeight);
    band = buildExamHeader(*this, header, frameOptions().header, frameOptions().sampleNumber, false);

    SSTab1 = add<ui::TabControl>("SSTab1", 0, kTabTop, kTabWidth, kTabHeight);
    SSTab1->setTabs(2);
    SSTab1->setTabsPerRow(2);
    SSTab1->setTabCaption(0, "Result Column &1");
    SSTab1->setTabCaption(1, "Result Column &2");
    // ExamEntry(1) on the first page, ExamEntry(0) on the second.
    for (int i = 0; i < 2; ++i) {
        Ornquil* grid = addArray<Ornquil>("ExamEntry", i, kGridLeft, kGridTop, kGridWidth, kGridHeight,
                                          SSTab1->Page(i == 1 ? 0 : 1));
        grid->setForeColor(ui::vbBlack);
        // Here the result is typed in column 1, not in the grid's default entry column 2.
        grid->setEntryColumn(1);
        // Zero width hides the columns this form does not use, while their cells can still be
        // read.
        for (int c = 2; c < Ornquil::kColumns; ++c) grid->setColWidth(c, 0);
        grid->setTextMatrix(0, 0, "Description");
        grid->setTextMatrix(0, 1, "Result");
        grid->setColWidth(1, 4500);
        ExamEntry[size_t(i)] = grid;
    }
    // Brings the second page to the front, which holds ExamEntry(0), the grid saved as number 1.
    SSTab1->setTab(1);

    lblProgress = add<ui::Label>("lblProgress", 120, kProgressTop + 30, 3800, 255);
    lblProgress->setCaption("Saving Progress");
    pbarSave = add<ui::ProgressBar>("pbarSave", 4000, kProgressTop, kTabWidth - 4000, 315);
    lblProgress->setVisible(false);
    pbarSave->setVisible(false);

    buildActionButtons(10250, kTabTop);
}

void frmSpecificFormat::setupResultArea() {
    const RequestContext& c = ctx();
    for (int i = 0; i < 2; ++i) {
        Ornquil* grid = ExamEntry[size_t(i)];
        grid->Move(kGridLeft, kGridTop, kGridWidth, kGridHeight);
        grid->setDataConnection(c.Connection);
        grid->LoadExams(c.RequestNum, i == 0 ? c.EntryMode : int16_t(4));
        grid->RefreshGrid();
        // Formats other than "4" keep this narrow width; Split_TextRows widens the column to 5000.
        grid->setColWidth(0, 800);
    }
    Setup_Exam();
}

void frmSpecificFormat::Setup_Exam() {
    if (ctx().FormType == QLatin1String("4")) Split_TextRows();
}

// Gives each non-blank line of a grid's first description its own row. Running it again adds no
// rows, because row 1 then holds a single line.
void frmSpecificFormat::Split_TextRows() {
    int count = 0;
    for (Ornquil* grid : ExamEntry) {
        if (grid->Rows() >= 2) {
            QStringList lines;
            for (const QString& line : grid->GetCell(1, 0).split(QStringLiteral("\r\n")))
                if (!vb::Trim(line).isEmpty()) lines << line;
            if (!lines.isEmpty()) {
                // The first line reuses row 1, so a heading plus one row with three lines grows
                // from 2 to 2 + 3 - 1 = 4 rows.
                if (lines.size() > 1) grid->setRows(grid->Rows() + int(lines.size()) - 1);
                for (int n = 0; n < lines.size(); ++n) grid->setTextMatrix(n + 1, 0, lines[n]);
                grid->setMultiLineExtent(4000);
            }
            // Saved rows come one line each: every text row gets the text height.
            for (int r = 1; r < grid->Rows(); ++r) grid->setRowHeight(r, kTextRowHeight);
        }
        grid->setColWidth(0, 5000);
        count += grid->Rows() - 1;
    }
    // Zero-based index of the last text row over both grids, headings excluded: 3 and 2 rows give
    // 4, and no rows give -1.
    LastRowIndex = int16_t(count - 1);
}

void frmSpecificFormat::Fill_Results() { fillExamHeader(header); }

void frmSpecificFormat::Print_Result() { exams::PrintExamReport(); }

bool frmSpecificFormat::Build_Statements() {
    // Without this, a second save would send the rows of the previous one again.
    SaveStatements.clear();
    try {
        header.capture();
        RequestContext& c = ctx();
        // Has to be stored before capturedHeader copies the context, since the statements take the
        // method from that copy.
        c.ResultMethod = header.txtMethod->Text();
        const exams::CapturedHeader h = capturedHeader();
        int i = 0;
        for (int g = 0; g < 2; ++g) {
            Ornquil* grid = ExamEntry[size_t(g)];
            // The index runs on across the grids: after three rows in the first, the second starts
            // at 3.
            for (int r = 1; r < grid->Rows(); ++r, ++i)
                SaveStatements.push_back(exams::textRowStatement(c.RequestNum, c.Code, grid->GetCell(r, 0),
                                                                 grid->GetCell(r, 1), i, g + 1, h));
        }
        return true;
    } catch (const std::exception& e) {
        ShowSaveFailure(e, SaveFailureMessage::ErrorPrefix);
        return false;
    }
}

bool frmSpecificFormat::Execute_Statements() {
    lblProgress->setVisible(true);
    pbarSave->setVisible(true);
    pbarSave->setMin(0);
    // At least 1, so the bar keeps a valid range when there are no rows.
    pbarSave->setMax(std::max<int>(int(SaveStatements.size()), 1));
    pbarSave->setValue(0);
    // The rows are read from the member list when the sequence calls this, so SaveStatements must
    // stay unchanged until run returns.
    SaveUnit unit{ctx().RequestNum, [this](int) {
                      for (const exams::Statement& s : SaveStatements) {
                          lblProgress->setCaption(QStringLiteral("Saving Result ..."));
                          executeProcedure(s.procedure, s.values);
                          pbarSave->setValue(pbarSave->Value() + 1);
                      }
                  }};
    SaveSequence sequence(seenSaves(), frameOptions().save);
    return sequence.run({unit}, VerifyRequested, logbookValues(), nullptr);
}

void registerSpecificFormatForm() {
    registerFormClass(QStringLiteral("frmSpecificFormat"), formFactory<frmSpecificFormat>());
}

namespace {
const FormClassRegistration registration("frmSpecificFormat", formFactory<frmSpecificFormat>());
}  // namespace

}  // namespace lab

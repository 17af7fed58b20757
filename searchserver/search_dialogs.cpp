/*
 * Defines two pick lists on top of SearchListForm, one for doctors and one for normal-value sets.
 * Each constructor gives the base its columns and count wording, and each runSearch calls a stored
 * procedure and passes the result to takeRows. The base class decides when a search runs and draws
 * the rows afterwards; the check box of the second form adds one more trigger.
 */
#include "searchserver/search_dialogs.h"

#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/ui/check_box.h"
#include "platform/ui/label.h"
#include "platform/vb/conversions.h"

namespace pelquin {

// A blank scope is replaced by "A", so runSearch has a filled scope to send. The first text of
// each column must match a field name in the result, or the column stays empty.
frmSearchDoctor::frmSearchDoctor(ado::Connection& connection, const QString& scope)
    : SearchListForm(QStringLiteral("frmSearchDoctor"), connection,
                     {{QStringLiteral("DoctorID"), QStringLiteral("Code"), 1200},
                      {QStringLiteral("Doctor"), QStringLiteral("Doctor"), 4300},
                      {QStringLiteral("Specialty"), QStringLiteral("Specialty"), 2850}}),
      scope_(vb::Trim(scope).isEmpty() ? QStringLiteral("A") : vb::Trim(scope)) {
    setCaption(QStringLiteral("Search Doctor"));
    setCountText(QStringLiteral("doctor"), QStringLiteral("doctors"));
}

void frmSearchDoctor::runSearch(const QString& searchText) {
    auto rs = connection().CallProcedure(QStringLiteral("Build_File.dbo.Search_Doctors"),
                                         {vb::Variant(searchText), vb::Variant(scope_)});
    // takeRows copies the rows as text, so the recordset need not outlive this call.
    takeRows(*rs);
}

// The column widths add up to 10650, 300 less than the list width of 10950, so a column can grow
// by that much before the grid is too narrow.
frmSearchNormalValues::frmSearchNormalValues(ado::Connection& connection, const QString& examCode,
                                             const QString& requestNum)
    : SearchListForm(QStringLiteral("frmSearchNormalValues"), connection,
                     {{QStringLiteral("Code"), QStringLiteral("Code"), 1000},
                      {QStringLiteral("ExamName"), QStringLiteral("Examination"), 2300},
                      {QStringLiteral("Reagent"), QStringLiteral("Reagent"), 2600},
                      {QStringLiteral("sNValue"), QStringLiteral("SI Normal"), 1150},
                      {QStringLiteral("sUnit"), QStringLiteral("SI Unit"), 850},
                      {QStringLiteral("CNValue"), QStringLiteral("Conv. Normal"), 1150},
                      {QStringLiteral("CUnit"), QStringLiteral("Conv. Unit"), 850},
                      {QStringLiteral("Factor"), QStringLiteral("Factor"), 750}},
                     10950),
      examCode_(vb::Trim(examCode)) {
    setCaption(QStringLiteral("Search Normal Values"));
    setCountText(QStringLiteral("normal-value set"), QStringLiteral("normal-value sets"));

    // Starts at 4440, just right of the count label, which ends at 120 + 4200 = 4320 on the same
    // line.
    lblExam = add<ui::Label>(QStringLiteral("lblExam"), 4440, 4575, 3000, 255);
    lblExam->setCaption(vb::Trim(requestNum).isEmpty()
                            ? QString()
                            : QStringLiteral("Request %1").arg(vb::Trim(requestNum)));
    chkAll = add<ui::CheckBox>(QStringLiteral("chkAll"), 120, 4920, 2600, 315);
    chkAll->setCaption(QStringLiteral("&All examinations"));

    // An item without sets of its own starts with every set listed.
    bool hasOwn = false;
    // Without an exam code there is nothing to count, and the list starts with all sets.
    if (!examCode_.isEmpty()) {
        auto rs = connection.CallProcedure(QStringLiteral("Build_File.dbo.Search_CountNormalValueSets"),
                                           {vb::Variant(examCode_)});
        // The order of the tests matters: the field is read only from an open result that has a
        // current row.
        hasOwn = rs->State() != 0 && !rs->Eof() && vb::CLng(rs->Fields(QStringLiteral("SetCount"))) > 0;
    }
    // Set before the Click handler is assigned, so choosing the starting state cannot run a
    // search.
    chkAll->setValue(hasOwn ? ui::vbUnchecked : ui::vbChecked);
    chkAll->Click = [this] {
        // Before the form is loaded a change needs no search, because pick lists the rows itself
        // after loading.
        if (isLoaded()) refresh();
    };
}

void frmSearchNormalValues::runSearch(const QString& searchText) {
    // An empty code asks for the sets of all items. With a blank examCode_ both states of the box
    // send the same empty code, so clearing it changes nothing.
    const QString exam = chkAll->Value() == ui::vbChecked ? QString() : examCode_;
    auto rs = connection().CallProcedure(QStringLiteral("Build_File.dbo.Search_NormalValueSets"),
                                         {vb::Variant(exam), vb::Variant(searchText)});
    takeRows(*rs);
}

}  // namespace pelquin

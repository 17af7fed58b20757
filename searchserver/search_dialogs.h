#pragma once
// The two searches the laboratory asks for: doctors (kind 6) and the
// normal-value sets of a result item (kind 9).
#include "searchserver/search_list_form.h"

namespace pelquin {

// Doctors by code or name; the scope "A" lists every doctor, "P" pathologists.
class frmSearchDoctor : public SearchListForm {
public:
    frmSearchDoctor(ado::Connection& connection, const QString& scope);

protected:
    void runSearch(const QString& searchText) override;

private:
    QString scope_;
};

// Normal-value sets of one result item; "All examinations" lifts the item filter.
class frmSearchNormalValues : public SearchListForm {
public:
    frmSearchNormalValues(ado::Connection& connection, const QString& examCode, const QString& requestNum);

protected:
    void runSearch(const QString& searchText) override;

private:
    ui::CheckBox* chkAll = nullptr;
    ui::Label* lblExam = nullptr;
    QString examCode_;
};

}  // namespace pelquin

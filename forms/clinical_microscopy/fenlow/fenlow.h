#pragma once
// lab::Fenlow: the fixed-list combo of the clinical microscopy forms. It
// offers the values of one result field from a list kept in the laboratory
// database and lets the user pick one or type another (an editable combo box:
// ListValue is its text).
//
// A form places one member of the control array xCbo per finding and, at
// load, for each member from index 0 up:
//
//     #include "forms/clinical_microscopy/fenlow/fenlow.h"
//
//     lab::Fenlow* c = lab::placeFenlow(*this, i, left, top, width, height, tabPage);  // xCbo(i)
//     if (lab::ctx().Code != "106") c->setListValue({});   // the forms that empty it
//     c->SetConnection(lab::connectionSettings().connStr(regString, "LABORATORY"), "LABORATORY");
//     c->LoadList("Lab_Load_FecalysisValues", "0", QString::number(i));
//     c->LoadDefault("Lab_Load_FecalysisValues", "1", QString::number(i));
//     c->FenlowKeyDown = [this](int index, int16_t keyCode) { if (keyCode == 13) ...next field... };
//
// Or all members at once with loadFixedLists (below). The form reaches a
// member by name too: form.controls("xCbo", 3).
//
// The list procedure is called with (mode, field index as text); the first
// column of every row it returns is one choice (mode "0") or the field's
// default (mode "1"). LoadDefault puts the default into ListValue only when
// ListValue is empty, so a value kept from before the load (or restored by
// Fill_Results afterwards) stays.
//
// The control opens its own database connection from the connection string.
// The members of one thread that name the same connection string share one
// connection, closed when the last of them goes. No call is guarded: a
// failing SetConnection, LoadList or LoadDefault fails with the database's
// error (LoadList before SetConnection: 91).
#include "platform/ui/combo_box.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ado {
class Connection;
}
namespace ui {
class Container;
class Form;
}  // namespace ui

namespace lab {

class Fenlow : public ui::ComboBox {
public:
    Fenlow();
    ~Fenlow() override;

    // The field's value: the text of the combo box.
    QString ListValue() const;
    void setListValue(const QString& value);

    // Opens (or shares) the control's own connection.
    void SetConnection(const QString& connectionString, const QString& databaseName);
    // Fills the list of choices from `procedure` (mode "0").
    void LoadList(const QString& procedure, const QString& mode, const QString& fieldIndex);
    // The field's default from `procedure` (mode "1").
    void LoadDefault(const QString& procedure, const QString& mode, const QString& fieldIndex);

    // The control's KeyDown, with the member's index: (index, key code).
    // Raised after the ordinary KeyDown handlers; Enter (13) is not consumed.
    std::function<void(int index, int16_t keyCode)> FenlowKeyDown;

private:
    std::shared_ptr<ado::Connection> connection_;
};

// Places member `index` of the control array `name` (default "xCbo") on the
// form, inside `in` (a frame or a tab page; nullptr: the form itself).
Fenlow* placeFenlow(ui::Form& form, int index, int left, int top, int width, int height,
                    ui::Container* in = nullptr, const QString& name = QStringLiteral("xCbo"));

// The load steps of every member in index order: ListValue emptied when
// `emptyFirst`, SetConnection with connStr(regString, "LABORATORY") and
// "LABORATORY", LoadList (mode "0") and LoadDefault (mode "1") with the
// member's index.
void loadFixedLists(const std::vector<Fenlow*>& members, const QString& procedure, bool emptyFirst);

}  // namespace lab

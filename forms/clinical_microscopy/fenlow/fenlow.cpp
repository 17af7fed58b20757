#include "forms/clinical_microscopy/fenlow/fenlow.h"

#include "entry/conn_settings.h"
#include "entry/public_enums.h"
#include "entry/request_context.h"
#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/ui/form.h"
#include "platform/vb/error.h"

#include <map>

namespace lab {

namespace {

// One connection per connection string and thread, shared by the members
// that use it; a form with two dozen combos opens it once.
std::shared_ptr<ado::Connection> sharedConnection(const QString& connectionString) {
    thread_local std::map<QString, std::weak_ptr<ado::Connection>> open;
    if (auto existing = open[connectionString].lock()) {
        if (existing->State() == ado::adStateOpen) return existing;
    }
    auto connection = std::make_shared<ado::Connection>();
    connection->Open(connectionString);
    open[connectionString] = connection;
    return connection;
}

// A Null choice reads as empty text: a list row without a value offers a blank.
QString choiceText(const vb::Variant& v) {
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

Fenlow::Fenlow() {
    setStyle(0);  // editable: a value outside the list may be typed
    KeyDown.listen([this](int16_t& keyCode, int16_t&) {
        if (FenlowKeyDown) FenlowKeyDown(Index(), keyCode);
    });
}

Fenlow::~Fenlow() = default;

QString Fenlow::ListValue() const { return Text(); }

void Fenlow::setListValue(const QString& value) { setText(value); }

void Fenlow::SetConnection(const QString& connectionString, const QString& /*databaseName*/) {
    // The catalog is part of the connection string already.
    connection_ = sharedConnection(connectionString);
}

void Fenlow::LoadList(const QString& procedure, const QString& mode, const QString& fieldIndex) {
    if (!connection_) throw vb::Error(91, QStringLiteral("Object variable or With block variable not set"));
    auto rs = connection_->CallProcedure(procedure, {vb::Variant(mode), vb::Variant(fieldIndex)});
    // Filling the list must not change the value already shown.
    const QString keep = Text();
    Clear();
    if (rs && rs->State() == 1) {
        for (; !rs->Eof(); rs->MoveNext()) AddItem(choiceText(rs->Fields(0)));
    }
    setText(keep);
}

void Fenlow::LoadDefault(const QString& procedure, const QString& mode, const QString& fieldIndex) {
    if (!connection_) throw vb::Error(91, QStringLiteral("Object variable or With block variable not set"));
    auto rs = connection_->CallProcedure(procedure, {vb::Variant(mode), vb::Variant(fieldIndex)});
    if (!rs || rs->State() != 1 || rs->Eof()) return;
    if (Text().isEmpty()) setText(choiceText(rs->Fields(0)));
}

Fenlow* placeFenlow(ui::Form& form, int index, int left, int top, int width, int height, ui::Container* in,
                    const QString& name) {
    return form.addArray<Fenlow>(name, index, left, top, width, height, in);
}

void loadFixedLists(const std::vector<Fenlow*>& members, const QString& procedure, bool emptyFirst) {
    const QString connection = connectionSettings().connStr(regString, QStringLiteral("LABORATORY"));
    for (Fenlow* member : members) {
        const QString index = QString::number(member->Index());
        if (emptyFirst) member->setListValue({});
        member->SetConnection(connection, QStringLiteral("LABORATORY"));
        member->LoadList(procedure, QStringLiteral("0"), index);
        member->LoadDefault(procedure, QStringLiteral("1"), index);
    }
}

}  // namespace lab

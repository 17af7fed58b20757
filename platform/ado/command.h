#pragma once
// A command: a stored procedure, a fixed statement or a table, with
// positional parameters appended in order.
#include "platform/vb/variant.h"

#include <QList>
#include <QString>
#include <memory>

namespace ado {

class Connection;
class Recordset;

enum class CommandType { Text = 1, Table = 2, StoredProc = 4 };

class Command : public vb::Object {
public:
    Command() = default;
    Command(Connection& connection, const QString& text, CommandType type = CommandType::StoredProc);

    void setActiveConnection(Connection* connection) { connection_ = connection; }
    Connection* ActiveConnection() const { return connection_; }
    void setCommandText(const QString& text) { text_ = text; }
    const QString& CommandText() const { return text_; }
    void setCommandType(CommandType type) { type_ = type; }
    CommandType commandType() const { return type_; }

    QList<vb::Variant>& Parameters() { return params_; }
    Command& AppendParameter(const vb::Variant& value);

    // Runs the command (91 without an active connection).
    std::shared_ptr<Recordset> Execute(long long* recordsAffected = nullptr);

private:
    Connection* connection_ = nullptr;
    QString text_;
    CommandType type_ = CommandType::StoredProc;
    QList<vb::Variant> params_;
};

}  // namespace ado

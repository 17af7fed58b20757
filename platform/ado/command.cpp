/*
 * Turns a command into one call on its connection, chosen by the command type. A stored procedure
 * goes to CallProcedure; a table name is first made into a SELECT, and that or the fixed text goes
 * to Execute. The parameters stay in the command afterwards, so a second Execute sends them again.
 */
#include "platform/ado/command.h"

#include "platform/ado/connection.h"
#include "platform/ado/errors.h"
#include "platform/ado/recordset.h"
#include "platform/ado/sql_lexer.h"
#include "platform/ado/sql_names.h"

namespace ado {

Command::Command(Connection& connection, const QString& text, CommandType type)
    : connection_(&connection), text_(text), type_(type) {}

Command& Command::AppendParameter(const vb::Variant& value) {
    params_.append(value);
    return *this;
}

std::shared_ptr<Recordset> Command::Execute(long long* recordsAffected) {
    if (!connection_) throw vb::Error::of(vb::err::ObjectNotSet);
    switch (type_) {
    case CommandType::StoredProc: {
        auto rs = connection_->CallProcedure(text_, params_);
        // CallProcedure hands back no row count, so -1 stands for unknown.
        if (recordsAffected) *recordsAffected = -1;
        return rs;
    }
    case CommandType::Table: {
        // Only a name may stand here: it is checked, then quoted part by part.
        const sql::QualifiedName q = sql::parseQualifiedName(text_);
        // Catalog and table are quoted apart, so that the ".." between them stays a separator.
        QString name = sql::quoteName(q.name);
        if (!q.catalog.isEmpty()) name = sql::quoteName(q.catalog) + QStringLiteral("..") + name;
        return connection_->Execute(QStringLiteral("SELECT * FROM ") + name, params_, recordsAffected);
    }
    case CommandType::Text:
        break;
    }
    return connection_->Execute(text_, params_, recordsAffected);
}

}  // namespace ado

// The small functions of the laboratory server's dialect that procedures and
// fixed statements call.
#include "platform/ado/sqlite_handle.h"

#include <QDateTime>
#include <sqlite3.h>

namespace ado::sqlite {

namespace {

// getdate(): the local time, as dates are stored.
void getdate(sqlite3_context* ctx, int, sqlite3_value**) {
    const QByteArray now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    sqlite3_result_text(ctx, now.constData(), static_cast<int>(now.size()), SQLITE_TRANSIENT);
}

// raiserror(message [, severity, state]): fails the statement with the message.
void raiserror(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const char* text = argc > 0 ? reinterpret_cast<const char*>(sqlite3_value_text(argv[0])) : nullptr;
    sqlite3_result_error(ctx, text ? text : "raiserror", -1);
}

// len(text): the length without trailing blanks, as the server counts.
void len(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QString s = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    sqlite3_result_int64(ctx, n);
}

}  // namespace

void registerFunctions(sqlite3* db) {
    sqlite3_create_function_v2(db, "getdate", 0, SQLITE_UTF8, nullptr, getdate, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "raiserror", -1, SQLITE_UTF8, nullptr, raiserror, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "len", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, len, nullptr, nullptr,
                               nullptr);
}

}  // namespace ado::sqlite

/*
 * Runs the program's direct database calls on the connection held in the calling thread's
 * RequestContext. The server date and both stock card calls fetch it through threadConnection(),
 * so a connection must be stored there first. Stock card values pass through the asText overloads,
 * chosen by each argument's declared type, before they go to the inventory procedure.
 */
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "entry/thread_connection.h"

#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/vb/conversions.h"

namespace lab {

ado::Connection& threadConnection() {
    auto& c = ctx();
    // Fails before any SQL is sent. The reference returned below owns nothing, so it is good only
    // while the connection object is kept alive elsewhere.
    if (!c.Connection) throw vb::Error::of(vb::err::ObjectNotSet);
    return *c.Connection;
}

vb::DateTime GetServerDate() {
    auto rs = threadConnection().Execute(QStringLiteral("SELECT getdate() as serverdate"));
    const vb::DateTime now = rs->Fields(QStringLiteral("serverdate")).toDate();
    // The date is already copied into now, so closing the rows cannot affect it.
    rs->Close();
    return now;
}

namespace {

// The inventory procedure takes text; numbers in their plain decimal form.
vb::Variant asText(double v) {
    return vb::Variant(vb::CStr(vb::Variant(v)));
}
vb::Variant asText(int16_t v) {
    return vb::Variant(QString::number(v));
}
vb::Variant asText(const QString& v) {
    return vb::Variant(v);
}
vb::Variant asText(const vb::Variant& v) {
    // Only v16 arrives as a Variant. Null and Empty both go to the procedure as Null, not as text.
    if (v.isNull() || v.isEmpty()) return vb::Variant::null();
    return vb::Variant(vb::CStr(v));
}

}  // namespace

void AddStockCard(const QString& v1, const QString& v2, const QString& v3, const QString& v4,
                  const QString& v5, double v6, double v7, double v8, const QString& v9,
                  const QString& v10, const QString& v11, const QString& v12,
                  const QString& v13, const QString& v14, int16_t v15, const vb::Variant& v16,
                  const QString& v17, const QString& v18, const QString& v19,
                  const QString& v20, const QString& v21, const QString& v22, int16_t v23,
                  int16_t v24, const QString& v25, int16_t v26, const QString& v27,
                  const QString& v28, const QString& v29, int16_t v30, const QString& v31,
                  const QString& v32, const QString& v33) {
    // The procedure's order: 17, 1, 2, 3, 4, 16, 5, 6, 7, 8, 9, 10, 18, 19,
    // 11, 12, 13, 14, 20 to 29, 15, 30, 31, 32, 33.
    const QList<vb::Variant> args = {
        asText(v17), asText(v1),  asText(v2),  asText(v3),  asText(v4),  asText(v16), asText(v5),
        asText(v6),  asText(v7),  asText(v8),  asText(v9),  asText(v10), asText(v18), asText(v19),
        asText(v11), asText(v12), asText(v13), asText(v14), asText(v20), asText(v21), asText(v22),
        asText(v23), asText(v24), asText(v25), asText(v26), asText(v27), asText(v28), asText(v29),
        asText(v15), asText(v30), asText(v31), asText(v32), asText(v33),
    };
    // The list is positional and every entry is a Variant, so the compiler cannot catch a swapped
    // pair: v17 goes first, v16 follows v4, and v15 follows v29.
    threadConnection().CallProcedure(QStringLiteral("Inventory.dbo.Drug_AddStockCard"), args);
}

void ReserveStockCard() { threadConnection().ReserveCatalog(QStringLiteral("Inventory")); }

}  // namespace lab

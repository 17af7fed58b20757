#pragma once
// A result set with a client-side cursor: every row is read when the
// statement runs, so RecordCount is exact. Fields are found by name without
// regard to case, or by position. Eof/Bof stand for the provider's EOF/BOF.
#include "platform/ado/result_data.h"
#include "platform/vb/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ado {

class Connection;

class Recordset : public vb::Object {
public:
    Recordset() = default;  // closed
    explicit Recordset(ResultData data);

    // Runs a fixed statement on `connection` and holds its rows (the recordset
    // must be closed).
    void Open(const QString& sql, Connection& connection, const QList<vb::Variant>& params = {});
    void Close();      // closing a closed recordset does nothing
    int State() const { return open_ ? 1 : 0; }

    int RecordCount() const;
    bool Eof() const;
    bool Bof() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();      // past the last row: Eof; at Eof: 3021
    void MovePrevious();  // before the first row: Bof; at Bof: 3021
    int AbsolutePosition() const;  // 1-based; 0 at Bof or Eof

    int FieldCount() const;
    QString FieldName(int index) const;
    QStringList FieldNames() const;
    bool HasField(const QString& name) const;

    // The current row's value; Null for a database NULL. A missing field
    // fails with 3265; no current row with 3021.
    vb::Variant Fields(const QString& name) const;
    vb::Variant Fields(int index) const;

    // Every row, for grids that show a whole result set.
    const std::vector<Row>& Rows() const;

private:
    void requireOpen() const;
    const Row& currentRow() const;

    bool open_ = false;
    std::shared_ptr<const Columns> columns_;
    std::vector<Row> rows_;
    long long pos_ = 0;  // -1 Bof, rows_.size() Eof
};

}  // namespace ado

/*
 * Holds a fully read result set in memory and moves a cursor over it. The whole state is the open
 * flag, the shared columns, the rows and pos_, which runs from -1 through the row indexes to
 * rows_.size(). Public readers and moves check that the recordset is open first, then test pos_
 * against the row count.
 */
#include "platform/ado/recordset.h"

#include "platform/ado/connection.h"
#include "platform/ado/errors.h"

namespace ado {

namespace {

vb::Error noCurrentRecord() {
    return vb::Error(err::NoCurrentRecord,
                     QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                    "Requested operation requires a current record."));
}

}  // namespace

Recordset::Recordset(ResultData data) {
    // Without a result set the object stays closed. With one, data.columns must be set, because
    // the field methods use columns_ after checking only open_.
    if (!data.hasResultSet) return;
    open_ = true;
    columns_ = std::move(data.columns);
    rows_ = std::move(data.rows);
    pos_ = 0;
}

void Recordset::Open(const QString& sql, Connection& connection, const QList<vb::Variant>& params) {
    if (open_) throw objectOpen();
    // If Execute throws, this recordset is unchanged and still closed.
    auto rs = connection.Execute(sql, params);
    *this = std::move(*rs);
}

void Recordset::Close() {
    open_ = false;
    rows_.clear();
    columns_.reset();
    pos_ = 0;
}

void Recordset::requireOpen() const {
    if (!open_) throw objectClosed();
}

int Recordset::RecordCount() const {
    requireOpen();
    return static_cast<int>(rows_.size());
}

bool Recordset::Eof() const {
    requireOpen();
    // The cast keeps the comparison signed; against an unsigned size, -1 would turn into a huge
    // number and read as Eof.
    return pos_ >= static_cast<long long>(rows_.size());
}

bool Recordset::Bof() const {
    requireOpen();
    return pos_ < 0 || rows_.empty();
}

void Recordset::MoveFirst() {
    requireOpen();
    pos_ = 0;
}

void Recordset::MoveLast() {
    requireOpen();
    // On an empty set the position stays 0, where Eof and Bof are both true.
    pos_ = rows_.empty() ? 0 : static_cast<long long>(rows_.size()) - 1;
}

void Recordset::MoveNext() {
    requireOpen();
    if (Eof()) throw noCurrentRecord();
    ++pos_;
}

void Recordset::MovePrevious() {
    requireOpen();
    if (pos_ < 0 || rows_.empty()) throw noCurrentRecord();
    // From Eof this lands on the last row: with 3 rows, pos_ goes from 3 to 2.
    --pos_;
}

int Recordset::AbsolutePosition() const {
    requireOpen();
    if (pos_ < 0 || pos_ >= static_cast<long long>(rows_.size())) return 0;
    return static_cast<int>(pos_) + 1;
}

int Recordset::FieldCount() const {
    requireOpen();
    return columns_->count();
}

QString Recordset::FieldName(int index) const {
    requireOpen();
    if (index < 0 || index >= columns_->count()) throw itemNotFound(QString::number(index));
    return columns_->names()[index];
}

QStringList Recordset::FieldNames() const {
    requireOpen();
    return columns_->names();
}

bool Recordset::HasField(const QString& name) const {
    requireOpen();
    return columns_->indexOf(name) >= 0;
}

// Leaves the open check to its callers. The reference points into rows_ and ends with Close.
const Row& Recordset::currentRow() const {
    if (pos_ < 0 || pos_ >= static_cast<long long>(rows_.size())) throw noCurrentRecord();
    return rows_[static_cast<size_t>(pos_)];
}

vb::Variant Recordset::Fields(const QString& name) const {
    requireOpen();
    const int i = columns_->indexOf(name);
    // The name is checked before the position, so an unknown field is reported even at Eof.
    if (i < 0) throw itemNotFound(name);
    return currentRow()[static_cast<size_t>(i)];
}

vb::Variant Recordset::Fields(int index) const {
    requireOpen();
    if (index < 0 || index >= columns_->count()) throw itemNotFound(QString::number(index));
    return currentRow()[static_cast<size_t>(index)];
}

const std::vector<Row>& Recordset::Rows() const {
    requireOpen();
    return rows_;
}

}  // namespace ado

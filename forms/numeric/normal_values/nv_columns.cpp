/*
 * Gives the caption of a grid column, or an empty string for an index outside 0 to 15.
 */
#include "forms/numeric/normal_values/nv_columns.h"

#include <array>

namespace lab::nv {

QString columnHeader(int column) {
    // Must stay in the order of the col constants.
    static const std::array<const char*, col::Count> headers = {
        "RequestNum", "ID", "  Exam", "Result", "Normal Value", "Unit", "Min Value", "Max Value",
        "Result", "Normal Value", "Unit", "Min Value", "Max Value", "Factor", "FType", "ReagentCode"};
    if (column < 0 || column >= col::Count) return {};
    return QString::fromLatin1(headers[size_t(column)]);
}

}  // namespace lab::nv

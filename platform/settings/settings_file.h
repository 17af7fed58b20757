#pragma once
// What the reader and the writer share: where the file is and its group name.
#include <QString>

namespace settings::detail {

QString groupOf(const QString& app, const QString& section);

}  // namespace settings::detail

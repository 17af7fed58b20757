#pragma once
// Finds a template file inside the reports folder, and only there.
#include <QString>

namespace report {

// The absolute path of the file `path` names inside `root`. `path` may be
// absolute (then it must lie inside `root`) or relative to `root`, with "\"
// or "/" separators; each name is matched as spelled first, then ignoring
// case. ".." and anything reaching outside `root` fail with vb::Error 75; a
// file that is not there fails with vb::Error 53.
QString locateTemplate(const QString& root, const QString& path);

}  // namespace report

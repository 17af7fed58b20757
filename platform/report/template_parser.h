#pragma once
// Reads the text of a report template file (format: reports/README.md).
#include "platform/report/template_spec.h"

#include <QString>

namespace report {

// Parses a template; `fileName` only names it in error messages. A fault in
// the text fails with vb::Error 5 naming the file and the line.
TemplateSpec parseTemplate(const QString& text, const QString& fileName);

// True for the names parameters, tables and text objects may have: a letter
// or "_", then letters, digits and "_".
bool isIdentifier(const QString& name);

}  // namespace report

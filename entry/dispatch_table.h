#pragma once
// Which result form a pair of format codes opens. Codes are one-character
// texts compared exactly (case-sensitively).
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lab {

struct DispatchRow {
    QString formType;
    QStringList valueTypes;  // empty: any ValueType
    QString formClass;
    bool shared = false;     // one instance per thread, reused by every request
    bool exceptValueTypes = false;  // valueTypes lists the codes that do NOT match
};

struct FormChoice {
    QString formClass;
    bool shared = false;
};

// The rows in the order they are tried.
const std::vector<DispatchRow>& dispatchTable();

// The form for a pair of codes, or none ("Exam not yet formatted.").
std::optional<FormChoice> chooseForm(const QString& formType, const QString& valueType);

// Every class name the table can choose, each once.
QStringList dispatchFormClasses();

}  // namespace lab

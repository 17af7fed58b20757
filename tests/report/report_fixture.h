#pragma once
// A reports folder of the test's own, and a table reader that returns rows
// the test gives and remembers every query it was asked.
#include "platform/report/table_reader.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <functional>

namespace reporttest {

// Writes `text` as `name` inside `folder` (subfolders made as needed).
inline void writeFile(const QString& folder, const QString& name, const QString& text) {
    const QString path = QDir(folder).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text.toUtf8());
}

struct AskedQuery {
    report::LogOnInfo logon;
    QString sql;
    QList<vb::Variant> args;
};

class FakeReader : public report::TableReader {
public:
    std::function<report::TableRows(const AskedQuery&)> answer;
    QList<AskedQuery> asked;

    report::TableRows read(const report::LogOnInfo& logon, const QString& sql, const QList<vb::Variant>& args) override {
        asked.append(AskedQuery{logon, sql, args});
        return answer ? answer(asked.back()) : report::TableRows{};
    }
};

}  // namespace reporttest

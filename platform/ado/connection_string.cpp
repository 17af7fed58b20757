/*
 * Splits a connection string into key and value pairs and looks them up without regard to case.
 * parse walks the text once, one piece per turn, and keeps the pairs in written order, duplicates
 * included; value and withoutPassword then work on that list. A malformed piece is skipped and
 * raises no error.
 */
#include "platform/ado/connection_string.h"

namespace ado {

namespace {

// Both spellings count as the password, for reading it as well as for leaving it out.
bool isPasswordKey(const QString& key) {
    return key.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0 ||
           key.compare(QLatin1String("Pwd"), Qt::CaseInsensitive) == 0;
}

}  // namespace

ConnectionString ConnectionString::parse(const QString& text) {
    ConnectionString cs;
    cs.text_ = text;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype eq = text.indexOf(u'=', i);
        const qsizetype semi = text.indexOf(u';', i);
        // A ";" before the next "=" ends a piece without a value: in "junk;Server=a" the ";" is at
        // 4 and the "=" at 11, so reading goes on at 5. Without this test the key would be
        // "junk;Server".
        if (eq < 0 || (semi >= 0 && semi < eq)) {
            // A piece without "=": nothing to keep.
            if (semi < 0) break;
            i = semi + 1;
            continue;
        }
        const QString key = text.mid(i, eq - i).trimmed();
        qsizetype j = eq + 1;
        while (j < n && text[j] == u' ') ++j;
        QString value;
        if (j < n && (text[j] == u'"' || text[j] == u'\'')) {
            const QChar q = text[j++];
            while (j < n) {
                if (text[j] == q) {
                    // A doubled quote stands for one quote inside the value: "a""b" is read as
                    // a"b. A single one closes the value.
                    if (j + 1 < n && text[j + 1] == q) {
                        value += q;
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                value += text[j++];
            }
            // Whatever stands between the closing quote and the next ";" is dropped.
            const qsizetype next = text.indexOf(u';', j);
            i = next < 0 ? n : next + 1;
        } else {
            const qsizetype next = text.indexOf(u';', j);
            value = text.mid(j, (next < 0 ? n : next) - j).trimmed();
            i = next < 0 ? n : next + 1;
        }
        if (!key.isEmpty()) cs.pairs_.append({key, value});
    }
    return cs;
}

bool ConnectionString::has(const QString& key) const {
    for (const auto& p : pairs_)
        if (p.first.compare(key, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString ConnectionString::value(const QString& key) const {
    // The last one wins, as with the data provider.
    QString v;
    for (const auto& p : pairs_)
        if (p.first.compare(key, Qt::CaseInsensitive) == 0) v = p.second;
    // "Pwd" stands in when "Password" is missing or empty: "Pwd=x" alone gives x for "Password".
    if (v.isEmpty() && key.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0)
        for (const auto& p : pairs_)
            if (isPasswordKey(p.first)) v = p.second;
    return v;
}

QString ConnectionString::withoutPassword() const {
    QStringList kept;
    for (const auto& p : pairs_)
        if (!isPasswordKey(p.first)) kept << p.first + u'=' + p.second;
    return kept.join(u';');
}

}  // namespace ado

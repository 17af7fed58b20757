/*
 * Walks a text one UTF-16 unit at a time and throws at the first that cannot be kept.
 */
#include "platform/ado/stored_text.h"

#include "platform/ado/errors.h"

namespace ado {

void checkStorableText(const QString& text, int position, bool storesNul) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        QString what;
        // A high surrogate at the very end has no partner to read, so it counts as lone.
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            what = QStringLiteral("half of a character (a lone surrogate)");
        else if (c.isNull() && !storesNul)
            what = QStringLiteral("a NUL character");
        // Counted in UTF-16 units from 1: a NUL after one surrogate pair is character 3.
        if (!what.isEmpty())
            throw databaseError(QStringLiteral("The database cannot store value %1 exactly: its text holds %2 at "
                                               "character %3.")
                                    .arg(position)
                                    .arg(what)
                                    .arg(i + 1));
    }
}

}  // namespace ado

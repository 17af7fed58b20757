/*
 * Cuts SQL text into tokens in one pass from left to right. The first character, at times with the
 * one after it, picks the branch, which moves the index past the whole token and pushes its exact
 * text. Each branch consumes at least one character and skips none, which is what lets callers
 * join the texts back into the input. quoteName goes the other way and turns a plain name into SQL
 * text.
 */
#include "platform/ado/sql_lexer.h"

#include "platform/ado/errors.h"

namespace ado::sql {

namespace {

bool isNameStart(QChar c) { return c.isLetter() || c == u'_' || c == u'#'; }
bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'$'; }

[[noreturn]] void unterminated(const char* what) {
    throw syntaxError(QStringLiteral("Unclosed %1 in SQL text.").arg(QLatin1String(what)));
}

}  // namespace

bool Token::isWord(const char* upperKeyword) const {
    // A quoted name does not match, so [AS] can name something without being read as the keyword
    // AS.
    return kind == TokenKind::Word && value.compare(QLatin1String(upperKeyword), Qt::CaseInsensitive) == 0;
}

std::vector<Token> tokenize(QStringView sql) {
    std::vector<Token> out;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto push = [&](TokenKind kind, qsizetype start, qsizetype end) {
        Token t{kind, sql.mid(start, end - start).toString(), {}, false};
        // For most kinds value equals text; the quoted-name branch overwrites it with the bare
        // name afterwards.
        t.value = t.text;
        out.push_back(std::move(t));
    };
    while (i < n) {
        const QChar c = sql[i];
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < n && sql[i].isSpace()) ++i;
            push(TokenKind::Space, start, i);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n') ++i;
            push(TokenKind::Comment, start, i);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype close = sql.indexOf(u"*/", i + 2);
            if (close < 0) unterminated("comment");
            i = close + 2;
            push(TokenKind::Comment, start, i);
        } else if (c == u'\'' || ((c == u'N' || c == u'n') && i + 1 < n && sql[i + 1] == u'\'')) {
            // This branch has to come before the one for words, or the N of N'abc' would become a
            // word of its own.
            const bool national = c != u'\'';
            i += national ? 2 : 1;
            for (;;) {
                if (i >= n) unterminated("quotation mark");
                if (sql[i] == u'\'') {
                    // A doubled quote is part of the literal: 'it''s' is one token, and text keeps
                    // both quotes.
                    if (i + 1 < n && sql[i + 1] == u'\'') {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            push(TokenKind::String, start, i);
            out.back().national = national;
        } else if (c == u'"' || c == u'[' || c == u'`') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            QString name;
            ++i;
            for (;;) {
                if (i >= n) unterminated("quoted name");
                if (sql[i] == close) {
                    // Doubling stands for the character itself in "a""b" and with backticks,
                    // giving a"b for the former; a bracketed name ends at its first "]".
                    if (close != u']' && i + 1 < n && sql[i + 1] == close) {
                        name += close;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                name += sql[i++];
            }
            push(TokenKind::QuotedName, start, i);
            out.back().value = name;
        } else if (c == u'@' || c == u':' || c == u'$') {
            // Further @ signs are accepted, so @@ROWCOUNT is one Variable. A sign with no name
            // behind it, such as a lone ":", becomes Punct.
            ++i;
            while (i < n && (isNamePart(sql[i]) || sql[i] == u'@')) ++i;
            push(i - start > 1 ? TokenKind::Variable : TokenKind::Punct, start, i);
        } else if (c == u'?') {
            ++i;
            while (i < n && sql[i].isDigit()) ++i;
            push(TokenKind::Positional, start, i);
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            // A sign belongs to the number only right after an e: 1.5e-3 is one token, while 1-2
            // is three. Reading sql[i - 1] is in range because the first character is a digit or a
            // dot, never a sign.
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == u'.' ||
                             ((sql[i] == u'+' || sql[i] == u'-') && (sql[i - 1] == u'e' || sql[i - 1] == u'E'))))
                ++i;
            push(TokenKind::Number, start, i);
        } else if (isNameStart(c)) {
            while (i < n && isNamePart(sql[i])) ++i;
            push(TokenKind::Word, start, i);
        } else {
            ++i;
            push(TokenKind::Punct, start, i);
        }
    }
    return out;
}

QString quoteName(const QString& name) {
    bool plain = !name.isEmpty() && (name[0].isLetter() || name[0] == u'_');
    // A name with any other character, such as a blank, "#" or "$", gets quotes: Order Details
    // becomes "Order Details". An empty name comes out as a pair of quotes.
    for (QChar c : name)
        if (!(c.isLetterOrNumber() || c == u'_')) plain = false;
    if (plain) return name;
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace ado::sql

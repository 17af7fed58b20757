#pragma once
// A small lexer for SQL text: enough to tell names, literals, parameters,
// comments and punctuation apart, so that names can be rewritten and
// statements split without ever touching a literal.
#include <QString>
#include <QStringView>
#include <vector>

namespace ado::sql {

enum class TokenKind {
    Space,       // blanks and line ends
    Comment,     // -- to the line end, or /* ... */
    Word,        // a bare name or keyword
    QuotedName,  // "name", [name] or `name`; value holds the name itself
    String,      // '...' (N'...' too); text is the literal as written
    Number,
    Variable,    // @name, :name or $name
    Positional,  // ? or ?NNN
    Punct,       // any other character (operators come as single characters)
};

struct Token {
    TokenKind kind;
    QString text;   // as written
    QString value;  // the name of a Word or QuotedName; the text otherwise
    bool national = false;  // a String written N'...'

    bool isName() const { return kind == TokenKind::Word || kind == TokenKind::QuotedName; }
    bool isWord(const char* upperKeyword) const;  // a bare word, case-insensitively
    bool isPunct(QChar c) const { return kind == TokenKind::Punct && text.size() == 1 && text[0] == c; }
    bool isBlank() const { return kind == TokenKind::Space || kind == TokenKind::Comment; }
};

// Splits SQL text into tokens; concatenating their texts gives the input back.
// An unterminated literal, quoted name or comment fails with vb::Error.
std::vector<Token> tokenize(QStringView sql);

// A name as SQL can read it: bare when it is a plain identifier, else quoted.
QString quoteName(const QString& name);

}  // namespace ado::sql

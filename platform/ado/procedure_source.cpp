/*
 * Splits the text of a routine file into blocks and parses each one into a Definition. parseFile
 * cuts the text at GO lines; a block holding just a USE statement changes the catalog that later
 * blocks fall back on, and other blocks with code go to parseDefinition. That walks the lexer's
 * tokens from left to right: CREATE, the kind, the name, the parameters up to AS, then the body as
 * written. Problems are thrown as syntax errors, so one bad block ends the parse of the whole
 * file.
 */
#include "platform/ado/procedure_source.h"

#include "platform/ado/errors.h"
#include "platform/ado/sql_lexer.h"
#include "platform/ado/sql_names.h"

#include <QRegularExpression>
#include <QStringList>

namespace ado::procedures {

using sql::Token;
using sql::TokenKind;

namespace {

size_t skipBlank(const std::vector<Token>& t, size_t i) {
    while (i < t.size() && t[i].isBlank()) ++i;
    return i;
}

// Reads tokens from `from` up to, not including, `to`. They are joined without blanks because the
// lexer splits a sign from its number: "- 5" arrives as "-" and "5" and is read as "-5". An empty
// range gives an empty text, which matches no form and ends in the error.
vb::Variant literal(const std::vector<Token>& t, size_t from, size_t to, const QString& param) {
    QString text;
    for (size_t k = from; k < to; ++k)
        if (!t[k].isBlank()) text += t[k].text;
    if (text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return vb::Variant::null();
    if (text.size() >= 2 && (text.startsWith(u'\'') || text.startsWith(QLatin1String("N'"), Qt::CaseInsensitive))) {
        // N'it''s' is cut after its first quote to it''s', which drops the N too, then chopped to
        // it''s and unfolded to it's.
        QString s = text.mid(text.indexOf(u'\'') + 1);
        s.chop(1);
        return s.replace(QStringLiteral("''"), QStringLiteral("'"));
    }
    bool ok = false;
    const long long i = text.toLongLong(&ok);
    if (ok) return vb::Variant(i);
    const double d = text.toDouble(&ok);
    if (ok) return d;
    throw syntaxError(QStringLiteral("The default of @%1 must be a literal: %2").arg(param, text));
}

}  // namespace

Definition parseDefinition(const QString& block) {
    const std::vector<Token> t = sql::tokenize(block);
    Definition def;
    def.source = block;
    size_t i = skipBlank(t, 0);
    if (i >= t.size() || !t[i].isWord("CREATE"))
        throw syntaxError(QStringLiteral("A block must start with CREATE PROCEDURE or CREATE FUNCTION."));
    i = skipBlank(t, i + 1);
    if (i < t.size() && (t[i].isWord("PROCEDURE") || t[i].isWord("PROC"))) {
        def.kind = Kind::Procedure;
    } else if (i < t.size() && t[i].isWord("FUNCTION")) {
        def.kind = Kind::Function;
    } else {
        throw syntaxError(QStringLiteral("A block must start with CREATE PROCEDURE or CREATE FUNCTION."));
    }
    i = skipBlank(t, i + 1);
    if (i >= t.size() || !t[i].isName()) throw syntaxError(QStringLiteral("CREATE PROCEDURE needs a name."));
    size_t end = i;
    std::vector<QString> parts;
    for (const Token* p : sql::nameChain(t, i, t.size(), end)) parts.push_back(p ? p->value : QString());
    def.name = parts.back();
    // Sales.dbo.GetOrders and Sales..GetOrders both give three parts, so the first is the catalog.
    // With two parts, Sales.GetOrders names a catalog but dbo.GetOrders only a schema, which
    // leaves the catalog empty for parseFile to fill.
    if (parts.size() >= 3 || (parts.size() == 2 && parts[0].compare(QLatin1String("dbo"), Qt::CaseInsensitive) != 0))
        def.catalog = parts[0];
    i = end;

    // Parameters, up to AS (a function may say RETURNS type before it).
    int depth = 0;
    size_t asAt = t.size();
    std::vector<std::pair<size_t, size_t>> pieces;  // one per parameter
    size_t pieceStart = i;
    bool returns = false;
    // "(@A, @B)": the list's own parentheses do not hide its commas.
    const size_t firstParam = skipBlank(t, i);
    // In "(@A decimal(10,2), @B int)" base is 1: the comma inside the type sits at depth 2 and is
    // kept, the one before @B at depth 1 and splits. Without the outer parentheses the same commas
    // sit at depths 1 and 0, and base is 0.
    const int base = firstParam < t.size() && t[firstParam].isPunct(u'(') ? 1 : 0;
    for (size_t k = i; k < t.size(); ++k) {
        if (t[k].isPunct(u'(')) ++depth;
        else if (t[k].isPunct(u')')) --depth;
        else if (depth <= 0 && t[k].isWord("AS")) {
            asAt = k;
            break;
        } else if (depth <= 0 && t[k].isWord("RETURNS")) {
            // RETURNS closes the last parameter. From here on commas belong to the return type,
            // and the flag also stops the code after the loop from adding a second closing piece.
            if (!returns) pieces.emplace_back(pieceStart, k);
            returns = true;
        } else if (depth == base && t[k].isPunct(u',') && !returns) {
            pieces.emplace_back(pieceStart, k);
            pieceStart = k + 1;
        }
    }
    if (asAt == t.size()) throw syntaxError(QStringLiteral("CREATE PROCEDURE %1 has no AS.").arg(def.name));
    if (!returns) pieces.emplace_back(pieceStart, asAt);
    for (auto [from, to] : pieces) {
        size_t k = skipBlank(t, from);
        while (k < to && (t[k].isPunct(u'(') || t[k].isPunct(u')'))) k = skipBlank(t, k + 1);
        if (k >= to) continue;  // no parameters, or "()"
        if (t[k].kind != TokenKind::Variable || !t[k].text.startsWith(u'@'))
            throw syntaxError(QStringLiteral("CREATE PROCEDURE %1: a parameter must start with @ (%2).")
                                  .arg(def.name, t[k].text));
        Parameter p;
        p.name = t[k].text.mid(1);
        for (size_t m = k + 1; m < to; ++m) {
            if (t[m].isPunct(u'=')) {
                // For "= 5 OUTPUT)" this ends up just behind the 5. The bound m + 1 keeps the scan
                // from stepping back over the "=" when no value follows it.
                size_t last = to;
                // A closing ")" of the list or a trailing OUTPUT belongs to no default.
                while (last > m + 1 && (t[last - 1].isBlank() || t[last - 1].isPunct(u')') ||
                                        t[last - 1].isWord("OUTPUT") || t[last - 1].isWord("OUT")))
                    --last;
                p.hasDefault = true;
                p.defaultValue = literal(t, m + 1, last, p.name);
                break;
            }
        }
        // Names differing only in case count as the same parameter, so @Id and @ID clash.
        for (const Parameter& q : def.parameters)
            if (q.name.compare(p.name, Qt::CaseInsensitive) == 0)
                throw syntaxError(QStringLiteral("CREATE PROCEDURE %1: @%2 is declared twice.").arg(def.name, p.name));
        def.parameters.push_back(std::move(p));
    }
    QString body;
    // Token texts join back to the exact input, so the body keeps its comments and line breaks.
    for (size_t k = asAt + 1; k < t.size(); ++k) body += t[k].text;
    def.body = body;
    return def;
}

std::vector<Definition> parseFile(const QString& text, const QString& defaultCatalog, const QString& fileName) {
    // Tested against one raw line at a time. The trailing \s* also takes the "\r" that splitting
    // on "\n" leaves in a file with CRLF line ends.
    static const QRegularExpression goLine(QStringLiteral("^\\s*GO\\s*;?\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression useLine(QStringLiteral("^\\s*USE\\s+\\[?([A-Za-z_][A-Za-z0-9_]*)\\]?\\s*;?\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    std::vector<Definition> out;
    QString catalog = defaultCatalog;
    const QStringList lines = text.split(u'\n');
    QStringList block;
    int blockLine = 1;
    auto flush = [&](int lineNo) {
        // Only comments and blanks: nothing to define.
        const QString src = block.join(u'\n');
        // Serves only the tests for an empty block and for USE, so "USE Sales -- note" still
        // matches. parseDefinition gets the untouched src, because simplified() would also squeeze
        // blanks inside literals.
        QString code;
        for (const Token& tk : sql::tokenize(src))
            if (tk.kind != TokenKind::Comment) code += tk.text;
        code = code.simplified();
        if (!code.isEmpty()) {
            const auto use = useLine.match(code);
            if (use.hasMatch()) {
                // Captured by reference, so it holds for the following blocks until the next USE.
                catalog = use.captured(1);
            } else {
                // The block's first line of code, for messages.
                int line = blockLine;
                for (const QString& l : block) {
                    const QString t = l.trimmed();
                    if (!t.isEmpty() && !t.startsWith(QLatin1String("--"))) break;
                    ++line;
                }
                try {
                    Definition d = parseDefinition(src);
                    if (d.catalog.isEmpty()) d.catalog = catalog;
                    d.line = line;
                    out.push_back(std::move(d));
                } catch (const vb::Error& e) {
                    throw syntaxError(QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(e.description()));
                }
            }
        }
        block.clear();
        blockLine = lineNo + 1;
    };
    for (int n = 0; n < lines.size(); ++n) {
        if (goLine.match(lines[n]).hasMatch()) {
            flush(n + 1);
        } else {
            block << lines[n];
        }
    }
    // The last block needs no GO of its own.
    flush(static_cast<int>(lines.size()));
    return out;
}

}  // namespace ado::procedures

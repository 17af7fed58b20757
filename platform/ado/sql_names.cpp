/*
 * Rewrites names in SQL text from the server's catalog.schema.name form to the schemas SQLite
 * knows. rewrite copies tokens through until it meets a name, takes the whole dotted chain with
 * nameChain, and decides by the number of parts and by whether a call follows what to write.
 * CatalogMap supplies the schema for a catalog. parseQualifiedName uses the same chain reader to
 * split a lone procedure name.
 */
#include "platform/ado/sql_names.h"

#include "platform/ado/errors.h"

namespace ado::sql {

namespace {

bool sameName(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// Names of the server's functions that SQLite spells otherwise.
QString functionName(const QString& name) {
    if (sameName(name, "isnull")) return QStringLiteral("ifnull");
    return name;
}

QString emitPart(const Token& t) {
    if (t.kind == TokenKind::QuotedName) {
        // Brackets and backticks turn into double quotes, so [Order Details] becomes "Order
        // Details"; a double quote inside the name is doubled.
        QString q = t.value;
        q.replace(u'"', QStringLiteral("\"\""));
        return u'"' + q + u'"';
    }
    return t.text;
}

size_t nextSignificant(const std::vector<Token>& tokens, size_t i, size_t end) {
    while (i < end && tokens[i].isBlank()) ++i;
    return i;
}

// A keyword after which "name(" names a table and its columns, not a function call.
bool tableKeyword(const Token* t) {
    // In "INSERT INTO Orders (Id)" the parenthesis opens a column list, so Orders must still be
    // treated as a table.
    return t && (t->isWord("INTO") || t->isWord("TABLE") || t->isWord("REFERENCES") || t->isWord("ON") ||
                 t->isWord("INDEX"));
}

}  // namespace

std::optional<QString> CatalogMap::schemaOf(const QString& catalog) const {
    if (catalog.compare(mainCatalog, Qt::CaseInsensitive) == 0) return QStringLiteral("main");
    // Returns the spelling from the attached list, not the one in the statement.
    for (const QString& a : attached)
        if (a.compare(catalog, Qt::CaseInsensitive) == 0) return a;
    return std::nullopt;
}

std::vector<const Token*> nameChain(const std::vector<Token>& tokens, size_t i, size_t limit, size_t& end) {
    // The caller must pass the index of a name token. Blanks are not bridged, so "a . b" yields
    // just a.
    std::vector<const Token*> parts{&tokens[i]};
    size_t j = i + 1;
    while (j < limit && tokens[j].isPunct(u'.')) {
        if (j + 1 < limit && tokens[j + 1].isName()) {
            parts.push_back(&tokens[j + 1]);
            j += 2;
        } else if (j + 1 < limit && tokens[j + 1].isPunct(u'.')) {
            // An omitted part is kept as a null entry, so Sales..Orders still counts three parts.
            // j moves one dot on, and the next round reads the name behind it. A chain like "a.."
            // therefore ends in a null entry, which callers have to expect.
            parts.push_back(nullptr);
            j += 1;
        } else {
            break;
        }
    }
    end = j;
    return parts;
}

QString rewrite(const std::vector<Token>& tokens, size_t begin, size_t end, const CatalogMap& map) {
    QString out;
    const Token* prevWord = nullptr;  // the last significant token, for "INTO name(" and the like
    size_t i = begin;
    while (i < end) {
        const Token& t = tokens[i];
        if (t.kind == TokenKind::String && t.national) {
            // Drops the N and keeps the quoted text as it was.
            out += t.text.mid(1);
            prevWord = &t;
            ++i;
            continue;
        }
        if (!t.isName()) {
            out += t.text;
            if (!t.isBlank()) prevWord = &t;
            ++i;
            continue;
        }
        size_t j = i;
        const std::vector<const Token*> chain = nameChain(tokens, i, end, j);
        const size_t after = nextSignificant(tokens, j, end);
        // Only tokens before `end` are looked at: a range that stops between a name and its "("
        // does not count as a call.
        const bool call = after < end && tokens[after].isPunct(u'(') && !tableKeyword(prevWord);
        std::vector<QString> parts;
        for (const Token* p : chain) parts.push_back(p ? p->value : QString());
        auto part = [&](size_t k) -> QString { return chain[k] ? emitPart(*chain[k]) : QString(); };
        const size_t n = parts.size();

        // With Sales as the main catalog, Sales.dbo.Orders.Total becomes main.Orders.Total: the
        // parts from index 2 on are kept, the schema part is dropped. A call keeps only its last
        // part.
        if (n >= 3 && (parts[1].isEmpty() || sameName(parts[1], "dbo")) && !parts[0].isEmpty()) {
            if (call) {
                out += functionName(parts[n - 1]);
            } else {
                const std::optional<QString> schema = map.schemaOf(parts[0]);
                // A catalog that the map does not know stays as written, though its dbo is still
                // dropped.
                out += schema ? quoteName(*schema) : part(0);
                for (size_t k = 2; k < n; ++k) out += u'.' + part(k);
            }
        } else if (n == 2 && sameName(parts[0], "dbo") && !parts[1].isEmpty()) {
            out += call ? functionName(parts[1]) : part(1);
        } else if (n == 2 && !parts[1].isEmpty() && !map.mainCatalog.isEmpty() &&
                   parts[0].compare(map.mainCatalog, Qt::CaseInsensitive) == 0) {
            out += QStringLiteral("main.") + part(1);
        } else if (n == 1 && call && t.kind == TokenKind::Word) {
            // Keywords such as IN before "(" come through here as well; functionName returns them
            // unchanged.
            out += functionName(parts[0]);
        } else {
            // Covers other chains, such as Orders.Total or a four-part name whose second part is
            // not dbo. The parts stay, and only the quoting style changes.
            for (size_t k = i; k < j; ++k) out += tokens[k].isName() ? emitPart(tokens[k]) : tokens[k].text;
        }
        // The last token of the chain, not the first, is what precedes the next name.
        prevWord = &tokens[j - 1];
        i = j;
    }
    return out;
}

QString rewrite(QStringView sql, const CatalogMap& map) {
    const std::vector<Token> tokens = tokenize(sql);
    return rewrite(tokens, 0, tokens.size(), map);
}

QualifiedName parseQualifiedName(const QString& text) {
    const std::vector<Token> tokens = tokenize(text.trimmed());
    const size_t first = nextSignificant(tokens, 0, tokens.size());
    if (first >= tokens.size() || !tokens[first].isName())
        throw syntaxError(QStringLiteral("Not a procedure name: %1").arg(text));
    size_t end = first;
    std::vector<QString> parts;
    for (const Token* p : nameChain(tokens, first, tokens.size(), end)) parts.push_back(p ? p->value : QString());
    // The chain must use up the whole text, so "GetOrders 1" fails, and so does "Sales.." with its
    // empty last part.
    if (nextSignificant(tokens, end, tokens.size()) != tokens.size() || parts.back().isEmpty())
        throw syntaxError(QStringLiteral("Not a procedure name: %1").arg(text));
    QualifiedName q;
    q.name = parts.back();
    // Same rule as in parseDefinition, so a name written alike in a definition and in a call gives
    // the same catalog. It is left unset for GetOrders and dbo.GetOrders.
    if (parts.size() >= 3)
        q.catalog = parts[0];
    else if (parts.size() == 2 && !sameName(parts[0], "dbo"))
        q.catalog = parts[0];
    return q;
}

}  // namespace ado::sql

/*
 * Compiles the body of a stored procedure into a tree of steps. The text is tokenized once, and a
 * recursive descent over the tokens turns each statement into a step: control flow, variables and
 * calls get kinds of their own, and everything else becomes an Sql step. SQL text and expressions
 * pass through sql::rewrite with the catalog map on their way into a step. Nothing is executed
 * here, and malformed control flow ends the compilation with a syntax error.
 */
#include "platform/ado/procedure_program.h"

#include "platform/ado/errors.h"

namespace ado::procedures {

using sql::Token;
using sql::TokenKind;

namespace {

// The parsing methods share the cursor i_, which each leaves behind the part it consumed.
// statementEnd reports through end_, which the next call overwrites, so it must be used or copied
// before anything else is parsed. The map is held by reference and has to outlive the parser.
class Parser {
public:
    Parser(std::vector<Token> tokens, const sql::CatalogMap& map) : t_(std::move(tokens)), map_(map) {}

    // Reads statements up to the END that closes the block, which it consumes, or up to the end of
    // the text for the outermost level. The caller has already consumed the BEGIN when untilEnd is
    // true.
    std::vector<Step> block(bool untilEnd) {
        std::vector<Step> steps;
        for (;;) {
            skipSeparators();
            if (i_ >= t_.size()) {
                if (untilEnd) throw syntaxError(QStringLiteral("BEGIN without END."));
                return steps;
            }
            const Token& w = t_[i_];
            if (w.isWord("END")) {
                if (!untilEnd) throw syntaxError(QStringLiteral("END without BEGIN."));
                ++i_;
                return steps;
            }
            if (w.isWord("IF")) {
                steps.push_back(ifStep());
            } else if (w.isWord("ELSE")) {
                throw syntaxError(QStringLiteral("ELSE without IF."));
            } else if (w.isWord("BEGIN")) {
                const size_t next = skipBlank(i_ + 1);
                if (next < t_.size() && (t_[next].isWord("TRAN") || t_[next].isWord("TRANSACTION") ||
                                         t_[next].isWord("DEFERRED") || t_[next].isWord("IMMEDIATE")))
                    throw syntaxError(QStringLiteral("Transactions belong to the connection (BeginTrans), "
                                                     "not to a procedure."));
                ++i_;
                // A bare BEGIN ... END has no step of its own; its steps join the enclosing list
                // in order.
                for (Step& s : block(true)) steps.push_back(std::move(s));
            } else if (w.isWord("DECLARE")) {
                declare(steps);
            } else if (w.isWord("SET") && isVariable(skipBlank(i_ + 1))) {
                steps.push_back(set());
            } else if (w.isWord("SET") || w.isWord("PRINT")) {
                statementEnd(i_ + 1);  // SET NOCOUNT ON and the like: nothing to do here
                i_ = end_;
            } else if (w.isWord("EXEC") || w.isWord("EXECUTE")) {
                steps.push_back(exec());
            } else if (w.isWord("RETURN")) {
                // Parsing goes on behind a RETURN, so a syntax error in statements that follow it
                // still fails the compilation.
                statementEnd(i_ + 1);
                i_ = end_;
                Step ret;
                ret.kind = Step::Kind::Return;
                steps.push_back(std::move(ret));
            } else {
                const size_t start = i_;
                // The first token is neither a separator nor an END here, so end_ lies beyond it
                // and the loop advances. Line breaks end nothing: without a ";" the next statement
                // becomes part of this one.
                statementEnd(i_);
                Step s;
                s.kind = Step::Kind::Sql;
                s.sql = sql::rewrite(t_, start, end_, map_).trimmed();
                i_ = end_;
                steps.push_back(std::move(s));
            }
        }
    }

private:
    size_t skipBlank(size_t k) const {
        while (k < t_.size() && t_[k].isBlank()) ++k;
        return k;
    }
    void skipSeparators() {
        while (i_ < t_.size() && (t_[i_].isBlank() || t_[i_].isPunct(u';'))) ++i_;
    }
    bool isVariable(size_t k) const { return k < t_.size() && t_[k].kind == TokenKind::Variable; }

    // The end of the statement starting at k: a ";" (not included), or an END
    // that closes no CASE (the end of the enclosing block), or the text's end.
    void statementEnd(size_t k) {
        int cases = 0;
        for (; k < t_.size(); ++k) {
            const Token& x = t_[k];
            if (x.isPunct(u';')) break;
            if (x.isWord("CASE")) ++cases;
            else if (x.isWord("END")) {
                // In "SELECT CASE WHEN @a = 1 THEN 2 END END" the first END brings the count from
                // 1 back to 0, and the second stops the scan and is left for block to consume.
                if (cases == 0) break;
                --cases;
            }
        }
        end_ = k;
    }

    Step ifStep() {
        ++i_;  // IF
        const size_t start = i_;
        int depth = 0;
        size_t k = i_;
        // The condition runs to the first BEGIN outside parentheses. A ";" before it sends k to
        // the last token, so the loop runs out and the IF is refused instead of taking the BEGIN
        // of a later statement.
        for (; k < t_.size(); ++k) {
            if (t_[k].isPunct(u'(')) ++depth;
            else if (t_[k].isPunct(u')')) --depth;
            else if (depth == 0 && t_[k].isWord("BEGIN")) break;
            else if (t_[k].isPunct(u';')) k = t_.size() - 1;
        }
        if (k >= t_.size()) throw syntaxError(QStringLiteral("IF needs BEGIN ... END around its statements."));
        Step s;
        s.kind = Step::Kind::If;
        s.sql = sql::rewrite(t_, start, k, map_).trimmed();
        if (s.sql.isEmpty()) throw syntaxError(QStringLiteral("IF without a condition."));
        i_ = k + 1;
        s.then = block(true);
        // The search for ELSE uses its own index, past any ";" after END, so that i_ stays just
        // behind the END when there is no ELSE.
        size_t e = skipBlank(i_);
        while (e < t_.size() && t_[e].isPunct(u';')) e = skipBlank(e + 1);
        if (e < t_.size() && t_[e].isWord("ELSE")) {
            i_ = skipBlank(e + 1);
            if (i_ < t_.size() && t_[i_].isWord("IF")) {
                // ELSE IF nests: the second IF becomes the only step of the first one's otherwise
                // branch, and further ones go deeper in the same way.
                s.otherwise.push_back(ifStep());
            } else if (i_ < t_.size() && t_[i_].isWord("BEGIN")) {
                ++i_;
                s.otherwise = block(true);
            } else {
                throw syntaxError(QStringLiteral("ELSE needs BEGIN ... END around its statements."));
            }
        }
        return s;
    }

    // DECLARE @a type [= expr], @b type ...
    void declare(std::vector<Step>& steps) {
        statementEnd(i_ + 1);
        const size_t stop = end_;
        size_t k = i_ + 1;
        while (k < stop) {
            k = skipBlank(k);
            if (!isVariable(k)) throw syntaxError(QStringLiteral("DECLARE needs a @variable."));
            Step s;
            s.kind = Step::Kind::Declare;
            // Names are stored without the "@" and in lower case, as in set(), so "@Count" and
            // "@COUNT" are one variable.
            s.variable = t_[k].text.mid(1).toLower();
            int depth = 0;
            size_t m = k + 1;
            size_t exprStart = 0;
            // Commas inside parentheses do not split: "@a DECIMAL(10,2) = 5, @b INT" gives a step
            // for a with the expression "5" and one for b with none. The type itself is not kept.
            for (; m < stop; ++m) {
                if (t_[m].isPunct(u'(')) ++depth;
                else if (t_[m].isPunct(u')')) --depth;
                else if (depth == 0 && t_[m].isPunct(u'=') && exprStart == 0) exprStart = m + 1;
                else if (depth == 0 && t_[m].isPunct(u',')) break;
            }
            if (exprStart) s.sql = sql::rewrite(t_, exprStart, m, map_).trimmed();
            steps.push_back(std::move(s));
            k = m + 1;
        }
        i_ = stop;
    }

    Step set() {
        const size_t v = skipBlank(i_ + 1);
        size_t eq = skipBlank(v + 1);
        if (eq >= t_.size() || !t_[eq].isPunct(u'='))
            throw syntaxError(QStringLiteral("SET %1 needs \"=\".").arg(t_[v].text));
        statementEnd(eq + 1);
        Step s;
        s.kind = Step::Kind::Set;
        s.variable = t_[v].text.mid(1).toLower();
        s.sql = sql::rewrite(t_, eq + 1, end_, map_).trimmed();
        i_ = end_;
        return s;
    }

    Step exec() {
        size_t k = skipBlank(i_ + 1);
        // EXEC @result = Name ...: the result value is not kept.
        if (isVariable(k)) {
            const size_t eq = skipBlank(k + 1);
            if (eq < t_.size() && t_[eq].isPunct(u'=')) k = skipBlank(eq + 1);
        }
        if (k >= t_.size() || !t_[k].isName()) throw syntaxError(QStringLiteral("EXEC needs a procedure name."));
        size_t nameEnd = k;
        sql::nameChain(t_, k, t_.size(), nameEnd);
        Step s;
        s.kind = Step::Kind::Exec;
        // The name is kept as written, without going through the catalog map.
        for (size_t m = k; m < nameEnd; ++m) s.target += t_[m].text;
        statementEnd(nameEnd);
        const size_t stop = end_;
        int depth = 0;
        size_t argStart = nameEnd;
        // The loop includes stop itself so that the last argument is stored too, and the tests
        // against stop keep it from reading a token there. "EXEC P 1, F(2,3)" has two arguments
        // and "EXEC P" none, while "EXEC P 1," and "EXEC P , 1" fail for the empty place.
        for (size_t m = nameEnd; m <= stop; ++m) {
            if (m < stop && t_[m].isPunct(u'(')) ++depth;
            else if (m < stop && t_[m].isPunct(u')')) --depth;
            else if (m == stop || (depth == 0 && t_[m].isPunct(u','))) {
                const QString arg = sql::rewrite(t_, argStart, m, map_).trimmed();
                if (arg.isEmpty() && (m < stop || !s.args.isEmpty()))
                    throw syntaxError(QStringLiteral("EXEC %1: an argument is missing.").arg(s.target));
                if (!arg.isEmpty()) s.args << arg;
                argStart = m + 1;
            }
        }
        i_ = stop;
        return s;
    }

    std::vector<Token> t_;
    const sql::CatalogMap& map_;
    size_t i_ = 0;
    size_t end_ = 0;
};

}  // namespace

// The outermost block must use up the whole text, so a stray END is an error and an empty body
// gives a program without steps.
Program compile(QStringView body, const sql::CatalogMap& map) {
    Parser p(sql::tokenize(body), map);
    return Program{p.block(false)};
}

}  // namespace ado::procedures

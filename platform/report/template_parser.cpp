/*
 * Turns template text into a TemplateSpec in one pass over its lines. parseBlock reads directives
 * and hands over to parseSubreport, which calls it again for an embedded template, and to
 * readBody, which ends the block. They all move the same line index, so each must leave it where
 * its caller expects: on the last line it used, since the caller's loop steps past it. Errors are
 * thrown with the current line, and the first one ends the parse.
 */
#include "platform/report/template_parser.h"

#include "platform/vb/error.h"

#include <QRegularExpression>
#include <algorithm>
#include <QSet>
#include <QStringList>

namespace report {

bool isIdentifier(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

namespace {

class Parser {
public:
    Parser(const QString& text, const QString& fileName)
        : lines_(text.split(QLatin1Char('\n'))), fileName_(fileName) {
        // Splitting at the line feed leaves the carriage return of a CRLF file on each line; one
        // is cut here.
        for (QString& l : lines_)
            if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    }

    TemplateSpec parseFile() {
        TemplateSpec spec = parseBlock(false);
        spec.fileName = fileName_;
        return spec;
    }

private:
    [[noreturn]] void fail(const QString& what) const {
        throw vb::Error(vb::err::InvalidProcedureCall,
                        QStringLiteral("Report template %1, line %2: %3").arg(fileName_).arg(line_ + 1).arg(what));
    }

    static ParameterType parameterType(const QString& word, bool* ok) {
        const QString w = word.toLower();
        *ok = true;
        if (w.isEmpty() || w == u"text" || w == u"string") return ParameterType::Text;
        if (w == u"number") return ParameterType::Number;
        if (w == u"date") return ParameterType::Date;
        if (w == u"boolean") return ParameterType::Boolean;
        *ok = false;
        return ParameterType::Text;
    }

    // Splits "@word rest" into the lower-cased word and the trimmed rest.
    static void splitDirective(const QString& line, QString* word, QString* rest) {
        const QString t = line.trimmed().mid(1);
        const qsizetype sp = t.indexOf(QRegularExpression(QStringLiteral("\\s")));
        *word = (sp < 0 ? t : t.left(sp)).toLower();
        *rest = sp < 0 ? QString() : t.mid(sp + 1).trimmed();
    }

    void checkName(const QString& name, const char* kind) {
        if (!isIdentifier(name))
            fail(QStringLiteral("%1 name \"%2\" must be letters, digits and \"_\"").arg(QLatin1String(kind), name));
        static const QSet<QString> reserved{QStringLiteral("has"), QStringLiteral("report"), QStringLiteral("subreport")};
        if (reserved.contains(name.toLower()))
            fail(QStringLiteral("the name \"%1\" is reserved").arg(name));
        // Parameters, tables and the text object share one set per template, compared without
        // case: a table "Lab" rules out a parameter "lab".
        if (names_.back().contains(name.toLower()))
            fail(QStringLiteral("the name \"%1\" is used twice").arg(name));
        names_.back().insert(name.toLower());
    }

    // One template: the whole file, or an embedded sub-report up to @end.
    TemplateSpec parseBlock(bool embedded) {
        TemplateSpec spec;
        names_.push_back({});
        // parseSubreport has already moved past the @subreport line, so one back is its index. For
        // the whole file this is -1, which is not used, as only embedded blocks report it.
        const qsizetype start = line_ - 1;  // the @subreport line of an embedded one
        TableSpec* table = nullptr;  // the table whose query the content lines extend
        for (; line_ < lines_.size(); ++line_) {
            const QString& raw = lines_[line_];
            const QString t = raw.trimmed();
            if (!t.startsWith(QLatin1Char('@'))) {
                // A "#" line is dropped even inside a query, while an empty line there is kept as
                // a line break.
                if (t.isEmpty() || t.startsWith(QLatin1Char('#'))) {
                    if (table && t.isEmpty()) table->query += QLatin1Char('\n');
                    continue;
                }
                if (!table) fail(QStringLiteral("text outside a @table query or the @body"));
                table->query += raw + QLatin1Char('\n');
                continue;
            }
            QString word, rest;
            splitDirective(raw, &word, &rest);
            // Each directive ends the query before it. This also drops the pointer into
            // spec.tables, whose elements a later append may move.
            table = nullptr;
            if (word == u"end") {
                if (!embedded) fail(QStringLiteral("@end without an embedded @subreport"));
                // line_ stays on @end; the loop of the enclosing block steps past it.
                break;
            } else if (word == u"report") {
                spec.title = rest;
            } else if (word == u"text") {
                checkName(rest, "text object");
                spec.textObject = rest;
            } else if (word == u"parameter") {
                const QStringList parts = rest.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
                if (parts.isEmpty() || parts.size() > 2) fail(QStringLiteral("@parameter NAME [text|number|date|boolean]"));
                bool ok = false;
                // value(1) gives empty text when the type is left out, where parts[1] would be out
                // of range.
                ParameterSpec p{parts[0], parameterType(parts.value(1), &ok)};
                if (!ok) fail(QStringLiteral("unknown parameter type \"%1\"").arg(parts[1]));
                checkName(p.name, "parameter");
                spec.parameters.append(p);
            } else if (word == u"table") {
                const QStringList parts = rest.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
                if (parts.size() != 2) fail(QStringLiteral("@table NAME LOCATION"));
                checkName(parts[0], "table");
                spec.tables.append(TableSpec{parts[0], parts[1], QString()});
                table = &spec.tables.back();
            } else if (word == u"format") {
                // Only the first space splits, so a pattern may hold spaces: "Lab.Taken dd mmm
                // yyyy" gives key "lab.taken" and pattern "dd mmm yyyy".
                const qsizetype sp = rest.indexOf(QLatin1Char(' '));
                if (sp < 0) fail(QStringLiteral("@format TABLE.COLUMN PATTERN"));
                spec.formats.insert(rest.left(sp).toLower(), rest.mid(sp + 1).trimmed());
            } else if (word == u"page") {
                const QStringList parts = rest.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
                static const QStringList sizes{"A4", "Letter", "Legal"};
                const auto size = std::find_if(sizes.begin(), sizes.end(),
                                               [&](const QString& s) { return s.compare(parts.value(0), Qt::CaseInsensitive) == 0; });
                if (size == sizes.end()) fail(QStringLiteral("@page A4|Letter|Legal [portrait|landscape]"));
                // Takes the spelling from the list, so "a4" is stored as "A4".
                spec.page.size = *size;
                const QString orient = parts.value(1).toLower();
                if (!orient.isEmpty() && orient != u"portrait" && orient != u"landscape")
                    fail(QStringLiteral("@page A4|Letter|Legal [portrait|landscape]"));
                spec.page.landscape = orient == u"landscape";
            } else if (word == u"margins") {
                bool ok = false;
                const double mm = rest.toDouble(&ok);
                if (!ok || mm < 0 || mm > 60) fail(QStringLiteral("@margins MILLIMETRES (0 to 60)"));
                spec.page.marginMm = mm;
            } else if (word == u"page-numbers") {
                if (rest.toLower() != u"on" && rest.toLower() != u"off") fail(QStringLiteral("@page-numbers on|off"));
                spec.page.pageNumbers = rest.toLower() == u"on";
            } else if (word == u"subreport") {
                parseSubreport(spec, rest);
            } else if (word == u"body") {
                // Steps over the @body line itself. The body closes the block, so directives must
                // come before it.
                ++line_;
                spec.body = readBody(embedded, start);
                break;
            } else {
                fail(QStringLiteral("unknown directive \"@%1\"").arg(word));
            }
        }
        // Reached when the lines run out without @end or @body. Going back to the start makes the
        // message name the @subreport line instead of the end of the file.
        if (embedded && line_ >= lines_.size()) {
            line_ = start;
            fail(QStringLiteral("embedded @subreport without @end"));
        }
        for (TableSpec& t : spec.tables) {
            t.query = t.query.trimmed();
            // A table without query text reads its whole location; {table} stays a placeholder
            // here.
            if (t.query.isEmpty()) t.query = QStringLiteral("SELECT * FROM {table}");
        }
        // The embedded template's names go out of scope, so its parent and siblings may use them
        // again.
        names_.pop_back();
        return spec;
    }

    // With "=" the name refers to a separate file, which is not opened here; without it the lines
    // that follow are parsed as an embedded template. The name skips checkName, so "ShortForm.rpt"
    // is allowed, but it must be unique among the parent's sub-reports, ignoring case.
    void parseSubreport(TemplateSpec& spec, const QString& rest) {
        SubreportSpec sub;
        const qsizetype eq = rest.indexOf(QLatin1Char('='));
        sub.name = (eq < 0 ? rest : rest.left(eq)).trimmed();
        if (sub.name.isEmpty()) fail(QStringLiteral("@subreport NAME [= FILE]"));
        for (const SubreportSpec& s : spec.subreports)
            if (s.name.compare(sub.name, Qt::CaseInsensitive) == 0)
                fail(QStringLiteral("the sub-report \"%1\" is declared twice").arg(sub.name));
        if (eq >= 0) {
            sub.file = rest.mid(eq + 1).trimmed();
            if (sub.file.isEmpty()) fail(QStringLiteral("@subreport NAME = FILE"));
        } else {
            ++line_;
            sub.embedded = std::make_shared<TemplateSpec>(parseBlock(true));
        }
        spec.subreports.append(sub);
    }

    // The body runs to the end of the file, or to @end for an embedded one.
    QString readBody(bool embedded, qsizetype start) {
        QStringList body;
        for (; line_ < lines_.size(); ++line_) {
            // Only a line holding just @end stops the body; other lines starting with "@" are kept
            // as text.
            if (embedded && lines_[line_].trimmed().compare(QLatin1String("@end"), Qt::CaseInsensitive) == 0) return body.join('\n');
            body.append(lines_[line_]);
        }
        if (embedded) {
            line_ = start;
            fail(QStringLiteral("embedded @subreport without @end"));
        }
        return body.join('\n');
    }

    QStringList lines_;
    QString fileName_;
    qsizetype line_ = 0;
    // One set of lower-cased names per template being parsed, the innermost at the back.
    QList<QSet<QString>> names_;
};

}  // namespace

TemplateSpec parseTemplate(const QString& text, const QString& fileName) {
    return Parser(text, fileName).parseFile();
}

}  // namespace report

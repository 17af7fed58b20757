/*
 * Turns a report into HTML by reading its tables and filling its mustache body. The private render
 * collects parameter values, table rows and finished sub-reports in one data object, calling
 * itself for each sub-report with the same reader. Beside the values it keeps a "has" object of
 * flags, so a body can test whether something is there. Problems with the body, shared pieces or a
 * missing logon go through fail, which names the report and ends the render.
 */
#include "platform/report/report_html.h"

#include "platform/report/sql_template.h"
#include "platform/report/table_reader.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <kainjow/mustache.hpp>
#include <map>
#include <set>

namespace report {

namespace mu = kainjow::mustache;

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }
// Names in the body match fields, columns and tables ignoring case, as SQL
// names do: every key is stored lower-cased and every tag looked up so.
std::string key(const QString& s) { return s.toLower().toStdString(); }

// The text a value shows as: Null and Empty show nothing; a date without a
// time of day shows the date only.
QString displayText(const vb::Variant& v, const QString& pattern) {
    if (v.isNull() || v.isEmpty() || v.isObject()) return {};
    // A pattern from the template comes before the date rule below.
    if (!pattern.isEmpty()) return vb::Format(v, pattern);
    if (v.isDate()) {
        const vb::DateTime d = v.asDate();
        return vb::Format(v, d.time() == QTime(0, 0) ? QStringLiteral("mm/dd/yyyy") : QStringLiteral("mm/dd/yyyy hh:mm AM/PM"));
    }
    return vb::CStr(v);
}

// Shared pieces: {{> name}} reads reports/shared/name.html (name matched
// ignoring case). A missing piece is remembered and fails the render.
class PartialContext : public mu::context<std::string> {
public:
    PartialContext(const mu::data* data, QString sharedFolder)
        : mu::context<std::string>(data), folder_(std::move(sharedFolder)) {}

    // The tag is lower-cased here to meet the keys stored by key(), so {{PatientName}} finds
    // "patientname".
    const mu::data* get(const std::string& name) const override {
        return mu::context<std::string>::get(QString::fromStdString(name).toLower().toStdString());
    }

    const mu::data* get_partial(const std::string& name) const override {
        if (const mu::data* d = mu::context<std::string>::get_partial(name)) return d;
        auto it = cache_.find(name);
        if (it == cache_.end()) it = cache_.emplace(name, load(QString::fromStdString(name))).first;
        // Entries of a std::map do not move when others are added, so this pointer stays good
        // while further pieces are loaded.
        return &it->second;
    }

    const std::set<std::string>& missing() const { return missing_; }

private:
    mu::data load(const QString& name) const {
        static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_-]+$"));
        // Letters, digits, "_" and "-" only: a name with a slash or a dot is never looked up and
        // counts as missing.
        if (valid.match(name).hasMatch()) {
            const QDir dir(folder_);
            const QStringList files = dir.entryList(QDir::Files);
            for (const QString& f : files) {
                if (f.compare(name + QStringLiteral(".html"), Qt::CaseInsensitive) != 0) continue;
                QFile file(dir.filePath(f));
                if (file.open(QIODevice::ReadOnly)) return mu::data(file.readAll().toStdString());
            }
        }
        // An empty piece stands in so the rendering can finish; render() checks missing_
        // afterwards and fails then.
        missing_.insert(name.toStdString());
        return mu::data(std::string());
    }

    QString folder_;
    // Mutable because the library looks pieces up through const methods.
    mutable std::map<std::string, mu::data> cache_;
    mutable std::set<std::string> missing_;
};

[[noreturn]] void fail(const Report& r, const QString& why) {
    const QString which = r.isSubreport() ? QStringLiteral("%1, sub-report %2").arg(r.fileName(), r.subreportName())
                                          : r.fileName();
    throw vb::Error(vb::err::InvalidProcedureCall, QStringLiteral("Report %1: %2").arg(which, why));
}

void setValue(mu::data& object, mu::data& has, const QString& name, const QString& text) {
    object.set(key(name), mu::data(utf8(text)));
    // The flag follows the shown text, not the value: a Null gives false, while the number 0 shows
    // as "0" and gives true.
    has.set(key(name), text.isEmpty() ? mu::data(mu::data::type::bool_false) : mu::data(mu::data::type::bool_true));
}

QStringList fieldNames(const Report& r) {
    QStringList names;
    for (const auto& f : r.parameterFields()) names.append(f->name());
    return names;
}

mu::data tableRows(const Report& r, const DatabaseTable& table, TableReader& reader) {
    if (!table.hasLogOnInfo())
        fail(r, QStringLiteral("the table %1 has no database logon").arg(table.name()));
    const BoundQuery q = bindQuery(table.query(), table.location(), fieldNames(r),
                                   QStringLiteral("Report %1, table %2").arg(r.fileName(), table.name()));
    QList<vb::Variant> args;
    // The values go in the order of q.parameterNames, which may differ from the order of the
    // report's fields. Each name has to be one of those fields, as the result of the lookup is
    // used directly.
    for (const QString& name : q.parameterNames) args.append(r.parameterField(name)->value());
    LogOnInfo logon = table.logOnInfo();
    // Without a database in the logon, the first part of the location is used: "lab.dbo.results"
    // gives "lab". Only the local copy changes, so a later setLocation still takes effect.
    if (logon.database.isEmpty()) logon.database = table.location().section(QLatin1Char('.'), 0, 0);
    const TableRows rows = reader.read(logon, q.sql, args);

    const auto& formats = r.spec().formats;
    mu::data list(mu::data::type::list);
    for (const auto& row : rows.rows) {
        mu::data object(mu::data::type::object);
        mu::data has(mu::data::type::object);
        // Stops at the shorter of the two, so a row with fewer cells than there are columns is not
        // read past its end.
        for (qsizetype c = 0; c < rows.columns.size() && c < row.size(); ++c) {
            const QString& column = rows.columns[c];
            // Column formats are looked up as "table.column" in lower case, parameter formats by
            // the field name alone.
            const QString pattern = formats.value((table.name() + QLatin1Char('.') + column).toLower());
            setValue(object, has, column, displayText(row[c], pattern));
        }
        // Set after the loop because set() stores a copy; flags added later would not reach the
        // row.
        object.set("has", has);
        list.push_back(object);
    }
    return list;
}

QString render(const Report& r, TableReader& reader) {
    const TemplateSpec& spec = r.spec();
    mu::data data(mu::data::type::object);
    mu::data has(mu::data::type::object);
    for (const auto& f : r.parameterFields())
        setValue(data, has, f->name(), displayText(f->value(), spec.formats.value(f->name().toLower())));
    if (!spec.textObject.isEmpty()) setValue(data, has, spec.textObject, r.text());

    mu::data info(mu::data::type::object);
    // Taken once, so date and time belong to the same moment even around midnight.
    const vb::DateTime now = vb::DateTime::now();
    info.set("title", utf8(r.title()));
    info.set("file", utf8(r.fileName()));
    info.set("printdate", utf8(vb::Format(vb::Variant(now), QStringLiteral("mm/dd/yyyy"))));
    info.set("printtime", utf8(vb::Format(vb::Variant(now), QStringLiteral("hh:mm AM/PM"))));
    data.set("report", info);

    for (const auto& table : r.database().tables()) {
        mu::data rows = tableRows(r, *table, reader);
        has.set(key(table->name()), rows.is_non_empty_list() ? mu::data(mu::data::type::bool_true)
                                                               : mu::data(mu::data::type::bool_false));
        // Values share one set of keys: a table with the same name as a parameter replaces it
        // here.
        data.set(key(table->name()), rows);
    }
    mu::data subs(mu::data::type::object);
    // Each sub-report is rendered in full, with its own fields and tables, before its parent's
    // body. The result is plain text to mustache, so the body needs the unescaped form,
    // {{{subreport.name}}}, to keep its tags.
    for (const ReportPtr& sub : r.subreports()) subs.set(key(subreportKey(sub->subreportName())), utf8(render(*sub, reader)));
    data.set("subreport", subs);
    data.set("has", has);

    mu::mustache body(utf8(spec.body));
    if (!body.is_valid()) fail(r, QStringLiteral("the body is not valid: %1").arg(QString::fromStdString(body.error_message())));
    // The context keeps a pointer to data, which must therefore outlive the rendering.
    PartialContext context(&data, QDir(r.reportsFolder()).filePath(QStringLiteral("shared")));
    const std::string html = body.render(context);
    // Checked a second time because rendering can raise errors that parsing did not find.
    if (!body.is_valid()) fail(r, QString::fromStdString(body.error_message()));
    // Known only now, since pieces are loaded when the rendering reaches them. The set is sorted,
    // so the first name in that order is reported.
    if (!context.missing().empty())
        fail(r, QStringLiteral("the shared piece \"%1\" is not in the folder reports/shared")
                    .arg(QString::fromStdString(*context.missing().begin())));
    return QString::fromStdString(html);
}

}  // namespace

// Makes a name usable as one tag: " Lab Results-2 " becomes "Lab_Results_2". Dots must go as well,
// because mustache reads them as steps into nested objects. Letters outside ASCII also turn into
// "_".
QString subreportKey(const QString& name) {
    QString key = name.trimmed();
    for (QChar& c : key)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_')) c = QLatin1Char('_');
    return key;
}

// With this form the caller chooses where the rows come from.
QString renderHtml(const Report& report, TableReader& reader) { return render(report, reader); }

QString renderHtml(const Report& report) {
    // One reader serves the report and all its sub-reports and is released when the call ends,
    // also when it fails.
    const std::unique_ptr<TableReader> reader = makeDatabaseReader();
    return render(report, *reader);
}

}  // namespace report

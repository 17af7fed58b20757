#pragma once
// The embedded backend: a folder of SQLite files, one per catalog. The
// connection's Initial Catalog is SQLite's "main"; the other catalogs that
// its table sorvane_catalogs lists are attached under their names (every
// other "<name>.db" of a folder made before the catalogs were listed). Stored procedures and functions
// are kept as source text in each catalog's table sorvane_procedures.
#include "platform/ado/backend.h"
#include "platform/ado/procedure_program.h"
#include "platform/ado/procedure_source.h"
#include "platform/ado/sql_names.h"
#include "platform/ado/sqlite_handle.h"

#include <QHash>
#include <QSet>
#include <memory>
#include <optional>

namespace ado::sqlite {

class SqliteBackend : public Backend {
public:
    SqliteBackend(const QString& folder, const QString& catalog);
    ~SqliteBackend() override;

    // The file of a catalog in a folder ("<catalog>.db", case-insensitive); empty when missing.
    static QString catalogFile(const QString& folder, const QString& catalog);
    // The table of stored procedures, created in every catalog.
    static QString proceduresTableDdl();
    // The table naming the folder's catalogs (rows of "name"); a folder's
    // maker writes it into each catalog.
    static QString catalogsTableDdl();

    ResultData execute(const QString& sql, const QList<vb::Variant>& params) override;
    ResultData callProcedure(const QString& name, const QList<vb::Variant>& args) override;
    void beginTransaction(int level) override;
    void commitTransaction(int level) override;
    void rollbackTransaction(int level) override;
    void reserveCatalog(const QString& catalog) override;

    Handle& handle() { return *handle_; }
    const sql::CatalogMap& catalogs() const { return map_; }
    // Compiles every stored procedure and function and prepares each of its
    // statements: an unknown table or a syntax error shows now, with the
    // procedure's name, rather than at the first call.
    void checkProcedures();

    struct Procedure {
        procedures::Definition def;
        procedures::Program program;
        bool writes = true;  // false when every statement only reads
    };
    // Runs a procedure's body (the SQL functions defined in source call it too).
    ResultData invoke(const Procedure& proc, const QList<vb::Variant>& args, int depth);

private:
    struct Frame {
        QHash<QString, vb::Variant> vars;  // lower-case names without "@"
        const QList<vb::Variant>* positional = nullptr;
        int next = 0;
        bool numbered = false;  // "?NNN" placeholders were used
    };

    std::shared_ptr<const Procedure> find(const QString& name, procedures::Kind kind);
    Lease prepare(const QString& sql);
    bool registerFunction(const QString& name);
    // The files of the catalogs attached beside the main one.
    QStringList companionFiles(const QString& folder, const QString& mainFile);

    ResultData executeProgram(const QString& sql, const QList<vb::Variant>& params);
    bool runSteps(const std::vector<procedures::Step>& steps, Frame& f, ResultData& result, int depth);
    void runStatement(const QString& sql, Frame& f, ResultData& result);
    void bindAll(sqlite3_stmt* stmt, Frame& f);
    std::vector<vb::Variant> selectRow(const QStringList& exprs, Frame& f);
    bool writes(const std::vector<procedures::Step>& steps);
    // Runs `body` atomically: a savepoint inside a transaction, else a write
    // transaction when the work writes, else as it is.
    template <typename Body>
    ResultData atomically(bool mayWrite, Body body);
    // Runs a call; one that failed and took the open transaction with it
    // (SQLite rolls it back itself on a full disk or an I/O error) leaves
    // the transaction ended: every later call and its commit fail.
    template <typename Body>
    ResultData watched(Body body);
    void simple(const QString& sql);
    // The no-op write that takes a catalog's write lock (schema "main" or an attached name).
    static QString lockStatement(const QString& schema);
    bool lockable(const QString& schema);
    void lock(const QString& schema);

    std::unique_ptr<Handle> handle_;
    sql::CatalogMap map_;
    QHash<QString, std::shared_ptr<const Procedure>> procedures_;  // kind + lower-case qualified name
    QHash<QString, std::shared_ptr<const procedures::Program>> statements_;  // fixed statement texts
    QSet<QString> functions_;  // registered SQL functions (lower-case)
    int depth_ = 0;
    bool ended_ = false;  // the database rolled back the open transaction
    int weighing_ = 0;  // nested look-ups of called procedures while writes() runs
};

}  // namespace ado::sqlite

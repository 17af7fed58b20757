#pragma once
// The source format of stored procedures and functions (see
// database/README.md): blocks of
//     CREATE PROCEDURE [Catalog.dbo.]Name @A, @B [type] [= default]
//     AS
//       statements
//     GO
// A "USE Catalog" block sets the catalog of the blocks after it.
#include "platform/vb/variant.h"

#include <QString>
#include <vector>

namespace ado::procedures {

struct Parameter {
    QString name;  // without the "@"
    bool hasDefault = false;
    vb::Variant defaultValue;
};

enum class Kind { Procedure, Function };

struct Definition {
    Kind kind = Kind::Procedure;
    QString catalog;  // as written, or the file's current catalog
    QString name;
    std::vector<Parameter> parameters;
    QString body;    // the text after AS
    QString source;  // the whole block, as stored
    int line = 1;    // where the block starts in its file
};

// One CREATE PROCEDURE or CREATE FUNCTION block. Fails with vb::Error on
// anything else.
Definition parseDefinition(const QString& block);

// Every block of a procedure file, in order. The catalog of a block without
// one is `defaultCatalog`, or the last "USE" before it. A failure names the
// file and the line.
std::vector<Definition> parseFile(const QString& text, const QString& defaultCatalog, const QString& fileName);

}  // namespace ado::procedures

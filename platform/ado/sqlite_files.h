#pragma once
// What the embedded backend trusts in a data folder: a folder and catalog
// files that only the user can change. They hold patient data, so a folder
// or file that others can read (a copy, a restore) is made private, and
// said once per process on standard error; what the user cannot make
// private, or what could lead elsewhere, is refused with a vb::Error naming it.
#include <QString>

namespace ado::sqlite {

// The folder must belong to the user and be writable by the user alone; it
// is made 0700 when others can read or enter it.
void trustFolder(const QString& folder);

// A catalog file must be a regular file of the user's, not a symbolic
// link; it is made 0600 when others can read or write it.
void trustCatalogFile(const QString& path);

}  // namespace ado::sqlite

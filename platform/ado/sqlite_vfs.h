#pragma once
// The file layer under every connection of the embedded backend: the
// system's own, with two additions.
//
// - Every file it creates for a catalog (the catalog, its journals) is
//   readable and writable by its owner only, whatever the umask: they hold
//   patient data.
// - A fault for tests: once armed, the next commit that writes a second
//   catalog file stops just before writing it, when the first catalog file
//   is already written. A test sees what a failure, or a crash, there leaves.

namespace ado::sqlite {

// The layer's name, for sqlite3_open_v2 (registered on first use).
const char* vfsName();

enum class CommitFault {
    None,
    Fail,  // that write fails with an I/O error, and so does the commit
    Kill,  // the process ends there at once, as by kill -9
};

// How many times a file or a folder was synced to the disk so far in this
// process: a catalog file, a journal, and the folder when a journal was made
// or a super-journal removed.
long long syncCount();

// Arms the fault (None disarms it); it strikes once.
void armCommitFault(CommitFault fault);

}  // namespace ado::sqlite

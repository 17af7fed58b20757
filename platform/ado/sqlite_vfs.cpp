#include "platform/ado/sqlite_vfs.h"

#include <atomic>
#include <csignal>
#include <mutex>
#include <sqlite3.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ado::sqlite {

namespace {

constexpr const char* Name = "sorvane";

struct File {
    sqlite3_file base;
    sqlite3_file* real;    // the system layer's file, right after this one
    std::string* catalog;  // the catalog file a catalog or its write-ahead log belongs to; null for journals
    bool folderSyncDue;    // a journal just made: the system layer syncs its folder too on its first sync
    std::string* journal;  // a catalog's journal made so, until that sync: its folder then holds it
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
// registerShim stores the system layer in pAppData.
sqlite3_vfs* real(sqlite3_vfs* v) { return static_cast<sqlite3_vfs*>(v->pAppData); }

// The armed fault, and the catalog file the commit wrote first.
std::atomic<int> armedFault{0};
std::mutex faultMutex;

// The system layer syncs a journal's folder on the first sync after every
// open that may make the file, so that a journal just made is found after a
// power cut. A journal is closed after each transaction and opened again for
// the next: once this process has synced its folder, it is opened without
// being made, and its commits save that sync.
std::mutex journalsMutex;
std::set<std::string> journalsInFolder;

bool folderHolds(const std::string& journal) {
    std::lock_guard lock(journalsMutex);
    return journalsInFolder.count(journal) != 0;
}
std::string firstWritten;

// Whether this write to a catalog file is the one the fault stops.
bool strikes(const std::string* catalog) {
    // With no fault armed, a write costs one atomic load and no lock.
    if (!catalog || armedFault.load(std::memory_order_relaxed) == 0) return false;
    std::lock_guard lock(faultMutex);
    // Read again under the lock, because another thread may have used up or disarmed the fault
    // since the first test.
    const auto fault = static_cast<CommitFault>(armedFault.load());
    if (fault == CommitFault::None) return false;
    // The first catalog written is remembered and its writes pass, those to its write-ahead log
    // included. If a.db is written first, more writes to a.db or a.db-wal go through and the first
    // one to b.db strikes.
    if (firstWritten.empty()) firstWritten = *catalog;
    if (firstWritten == *catalog) return false;
    if (fault == CommitFault::Kill) ::kill(::getpid(), SIGKILL);
    // Disarmed before the error is returned, so the writes of a rollback or a retry go through.
    armedFault = 0;
    firstWritten.clear();
    return true;
}

// A file just made for a catalog loses the group and others bits the umask
// left it (the journals copy the catalog's own bits).
void makePrivate(const char* path, int flags) {
    // Temporary files are not among these kinds and keep the mode they were made with.
    constexpr int kinds = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL | SQLITE_OPEN_SUPER_JOURNAL;
    if (!path || !(flags & SQLITE_OPEN_CREATE) || !(flags & kinds)) return;
    struct stat st {};
    // SQLITE_OPEN_CREATE is also set when the file already exists. Only an empty regular file
    // counts as new, so a catalog with content keeps the mode it was given.
    if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0) return;
    // A file made as 0644 becomes 0600; one that is already 0600 is left alone.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) ::chmod(path, S_IRUSR | S_IWUSR);
}

// The file methods: the system layer's, and the fault on writes.
int fileClose(sqlite3_file* f) {
    auto* file = reinterpret_cast<File*>(f);
    const int rc = file->real->pMethods->xClose(file->real);
    delete file->catalog;
    file->catalog = nullptr;
    delete file->journal;
    file->journal = nullptr;
    return rc;
}
int fileRead(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), p, n, at); }
int fileWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    if (strikes(reinterpret_cast<File*>(f)->catalog)) return SQLITE_IOERR_WRITE;
    return real(f)->pMethods->xWrite(real(f), p, n, at);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
std::atomic<long long> syncs{0};

int fileSync(sqlite3_file* f, int flags) {
    auto* file = reinterpret_cast<File*>(f);
    syncs.fetch_add(file->folderSyncDue ? 2 : 1, std::memory_order_relaxed);
    file->folderSyncDue = false;
    const int rc = real(f)->pMethods->xSync(real(f), flags);
    if (file->journal) {
        if (rc == SQLITE_OK) {
            std::lock_guard lock(journalsMutex);
            journalsInFolder.insert(*file->journal);
        }
        delete file->journal;
        file->journal = nullptr;
    }
    return rc;
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int fileLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int fileUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int fileReserved(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int fileSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int fileDevice(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int fileShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int fileShmUnmap(sqlite3_file* f, int remove) { return real(f)->pMethods->xShmUnmap(real(f), remove); }
int fileFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
    return real(f)->pMethods->xFetch(real(f), at, n, out);
}
int fileUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return real(f)->pMethods->xUnfetch(real(f), at, p); }

// One table per version of the system layer's methods: never more than it has.
sqlite3_io_methods methodsOfVersion(int version) {
    // The values follow the field order of sqlite3_io_methods.
    sqlite3_io_methods m{version,      fileClose,   fileRead,      fileWrite,     fileTruncate,   fileSync,
                         fileSize,     fileLock,    fileUnlock,    fileReserved,  fileControl,    fileSectorSize,
                         fileDevice,   fileShmMap,  fileShmLock,   fileShmBarrier, fileShmUnmap,  fileFetch,
                         fileUnfetch};
    // The forwarders for shared memory and mapping call slots that exist only from versions 2 and
    // 3 of the system's table. A null slot and the lower version keep SQLite from calling them.
    if (version < 2) {
        m.xShmMap = nullptr;
        m.xShmLock = nullptr;
        m.xShmBarrier = nullptr;
        m.xShmUnmap = nullptr;
    }
    if (version < 3) {
        m.xFetch = nullptr;
        m.xUnfetch = nullptr;
    }
    return m;
}

// Chosen for each file, since the system layer may use different tables for different files. The
// version is held between 1 and 3, so 4 gets the third table. The tables are static because open
// files keep pointing to them.
const sqlite3_io_methods* methodsFor(const sqlite3_io_methods* realMethods) {
    static const sqlite3_io_methods byVersion[] = {methodsOfVersion(1), methodsOfVersion(2), methodsOfVersion(3)};
    const int v = realMethods->iVersion < 1 ? 1 : realMethods->iVersion > 3 ? 3 : realMethods->iVersion;
    return &byVersion[v - 1];
}

int vfsOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->catalog = nullptr;
    file->journal = nullptr;
    file->folderSyncDue = false;
    file->base.pMethods = nullptr;
    constexpr int journals = SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;
    const bool makes = name && (flags & SQLITE_OPEN_CREATE) && (flags & journals);
    int rc = SQLITE_CANTOPEN;
    if (makes && (flags & SQLITE_OPEN_MAIN_JOURNAL) && folderHolds(name)) {
        rc = real(vfs)->xOpen(real(vfs), name, file->real, flags & ~SQLITE_OPEN_CREATE, outFlags);
        if (rc != SQLITE_OK && file->real->pMethods) file->real->pMethods->xClose(file->real);
    }
    if (rc != SQLITE_OK) {  // (removed meanwhile: made again, and its folder synced)
        file->real->pMethods = nullptr;
        rc = real(vfs)->xOpen(real(vfs), name, file->real, flags, outFlags);
        file->folderSyncDue = makes;
        // Only a catalog's own journal is opened again by its name; a
        // super-journal's name is new every time and is not kept.
        if (makes && (flags & SQLITE_OPEN_MAIN_JOURNAL)) file->journal = new std::string(name);
    }
    if (!file->real->pMethods) return rc;
    file->base.pMethods = methodsFor(file->real->pMethods);
    if (rc != SQLITE_OK || !name) return rc;
    makePrivate(name, flags);
    if (flags & SQLITE_OPEN_MAIN_DB) {
        file->catalog = new std::string(name);
    } else if (flags & SQLITE_OPEN_WAL) {
        std::string db(name);
        if (db.size() > 4 && db.compare(db.size() - 4, 4, "-wal") == 0) db.resize(db.size() - 4);
        file->catalog = new std::string(std::move(db));
    }
    return rc;
}

int vfsDelete(sqlite3_vfs* v, const char* name, int syncDir) {
    if (syncDir) syncs.fetch_add(1, std::memory_order_relaxed);
    return real(v)->xDelete(real(v), name, syncDir);
}
int vfsAccess(sqlite3_vfs* v, const char* name, int flags, int* out) {
    return real(v)->xAccess(real(v), name, flags, out);
}
int vfsFullPathname(sqlite3_vfs* v, const char* name, int n, char* out) {
    return real(v)->xFullPathname(real(v), name, n, out);
}
void* vfsDlOpen(sqlite3_vfs* v, const char* name) { return real(v)->xDlOpen(real(v), name); }
void vfsDlError(sqlite3_vfs* v, int n, char* out) { real(v)->xDlError(real(v), n, out); }
void (*vfsDlSym(sqlite3_vfs* v, void* lib, const char* symbol))(void) { return real(v)->xDlSym(real(v), lib, symbol); }
void vfsDlClose(sqlite3_vfs* v, void* lib) { real(v)->xDlClose(real(v), lib); }
int vfsRandomness(sqlite3_vfs* v, int n, char* out) { return real(v)->xRandomness(real(v), n, out); }
int vfsSleep(sqlite3_vfs* v, int micros) { return real(v)->xSleep(real(v), micros); }
int vfsCurrentTime(sqlite3_vfs* v, double* out) { return real(v)->xCurrentTime(real(v), out); }
int vfsGetLastError(sqlite3_vfs* v, int n, char* out) { return real(v)->xGetLastError(real(v), n, out); }
int vfsCurrentTimeInt64(sqlite3_vfs* v, sqlite3_int64* out) { return real(v)->xCurrentTimeInt64(real(v), out); }
int vfsSetSystemCall(sqlite3_vfs* v, const char* name, sqlite3_syscall_ptr p) {
    return real(v)->xSetSystemCall(real(v), name, p);
}
sqlite3_syscall_ptr vfsGetSystemCall(sqlite3_vfs* v, const char* name) { return real(v)->xGetSystemCall(real(v), name); }
const char* vfsNextSystemCall(sqlite3_vfs* v, const char* name) { return real(v)->xNextSystemCall(real(v), name); }

// SQLite keeps the pointer it is given at registration, so this must live as long as the process.
sqlite3_vfs shim{};

void registerShim() {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    // Offers no higher version than the system has, and at most 3, the highest whose methods are
    // filled in below.
    shim.iVersion = system->iVersion < 3 ? system->iVersion : 3;
    shim.szOsFile = static_cast<int>(sizeof(File)) + system->szOsFile;
    shim.mxPathname = system->mxPathname;
    shim.zName = Name;
    shim.pAppData = system;
    shim.xOpen = vfsOpen;
    shim.xDelete = vfsDelete;
    shim.xAccess = vfsAccess;
    shim.xFullPathname = vfsFullPathname;
    shim.xDlOpen = vfsDlOpen;
    shim.xDlError = vfsDlError;
    shim.xDlSym = vfsDlSym;
    shim.xDlClose = vfsDlClose;
    shim.xRandomness = vfsRandomness;
    shim.xSleep = vfsSleep;
    shim.xCurrentTime = vfsCurrentTime;
    shim.xGetLastError = vfsGetLastError;
    if (shim.iVersion >= 2) shim.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    if (shim.iVersion >= 3) {
        shim.xSetSystemCall = vfsSetSystemCall;
        shim.xGetSystemCall = vfsGetSystemCall;
        shim.xNextSystemCall = vfsNextSystemCall;
    }
    // The 0 keeps the system's layer as the default, so only connections that name this one go
    // through it.
    sqlite3_vfs_register(&shim, 0);
}

}  // namespace

// Safe to call from several threads: call_once makes later callers wait until the layer is
// registered.
const char* vfsName() {
    static std::once_flag once;
    std::call_once(once, registerShim);
    return Name;
}

long long syncCount() { return syncs.load(std::memory_order_relaxed); }

// Forgetting the first catalog makes the count start afresh from this call. The lock lets strikes
// see both changes together.
void armCommitFault(CommitFault fault) {
    std::lock_guard lock(faultMutex);
    firstWritten.clear();
    armedFault = static_cast<int>(fault);
}

}  // namespace ado::sqlite

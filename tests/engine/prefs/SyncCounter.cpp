/*
 * Counts how often SQLite syncs log and database files by putting a shim in front of the default
 * VFS. The constructor registers the shim as default; from then on Open wraps each file, picks its
 * counter from the open flags, and hands SQLite a method table whose functions forward to the real
 * file. Sync is the one that also counts. The totals and the pointer to the real VFS are
 * file-level state, so one counter may live at a time.
 */
#include "SyncCounter.h"

#include <stdexcept>

namespace test {
namespace {

int logSyncs = 0;
int databaseSyncs = 0;
sqlite3_vfs* realVfs = nullptr;

// The shim's file: its own header, then the real file's bytes.
struct ShimFile {
  sqlite3_file base;
  int* syncs;  // the counter this file adds to, or none
  // The real file starts right after this header, in the extra room that szOsFile reserves.
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

ShimFile* Shim(sqlite3_file* f) {
  return reinterpret_cast<ShimFile*>(f);
}
const sqlite3_io_methods& RealMethods(sqlite3_file* f) {
  return *Shim(f)->Real()->pMethods;
}

int Close(sqlite3_file* f) {
  return RealMethods(f).xClose(Shim(f)->Real());
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return RealMethods(f).xRead(Shim(f)->Real(), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  return RealMethods(f).xWrite(Shim(f)->Real(), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return RealMethods(f).xTruncate(Shim(f)->Real(), size);
}
int Sync(sqlite3_file* f, int flags) {
  // Counted before forwarding, so a sync that then fails in the real file is counted too.
  if (Shim(f)->syncs) ++*Shim(f)->syncs;
  return RealMethods(f).xSync(Shim(f)->Real(), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return RealMethods(f).xFileSize(Shim(f)->Real(), size);
}
int Lock(sqlite3_file* f, int level) {
  return RealMethods(f).xLock(Shim(f)->Real(), level);
}
int Unlock(sqlite3_file* f, int level) {
  return RealMethods(f).xUnlock(Shim(f)->Real(), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return RealMethods(f).xCheckReservedLock(Shim(f)->Real(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return RealMethods(f).xFileControl(Shim(f)->Real(), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return RealMethods(f).xSectorSize(Shim(f)->Real());
}
int DeviceCharacteristics(sqlite3_file* f) {
  return RealMethods(f).xDeviceCharacteristics(Shim(f)->Real());
}
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return RealMethods(f).xShmMap(Shim(f)->Real(), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return RealMethods(f).xShmLock(Shim(f)->Real(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  RealMethods(f).xShmBarrier(Shim(f)->Real());
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return RealMethods(f).xShmUnmap(Shim(f)->Real(), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return RealMethods(f).xFetch(Shim(f)->Real(), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return RealMethods(f).xUnfetch(Shim(f)->Real(), offset, page);
}

const sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  ShimFile* shim = Shim(file);
  // Logs and main databases get a counter; a rollback journal, for example, gets none and its
  // syncs pass uncounted.
  shim->syncs = (flags & SQLITE_OPEN_WAL)       ? &logSyncs
                : (flags & SQLITE_OPEN_MAIN_DB) ? &databaseSyncs
                                                : nullptr;
  // The real VFS must get itself, not the shim, and the part of the buffer behind our header, or
  // it would overwrite that header.
  const int rc = realVfs->xOpen(realVfs, name, shim->Real(), flags, outFlags);
  // SQLite calls xClose only on a file whose methods are set.
  file->pMethods = shim->Real()->pMethods ? &kMethods : nullptr;
  return rc;
}

}  // namespace

// real_ is declared before shim_, so it is set when shim_ copies from it. The copy keeps the real
// VFS's other methods and its application data.
SyncCounter::SyncCounter() : real_(sqlite3_vfs_find(nullptr)), shim_(*real_) {
  // Throwing here leaves the first counter intact, as nothing is reset or registered yet.
  if (realVfs) throw std::logic_error("one SyncCounter at a time");
  realVfs = real_;
  logSyncs = databaseSyncs = 0;
  shim_.zName = "patrol-sync-counter";
  // SQLite allocates this many bytes for each file, so it must cover our header plus all that the
  // real VFS asks for.
  shim_.szOsFile = static_cast<int>(sizeof(ShimFile)) + real_->szOsFile;
  shim_.xOpen = Open;
  shim_.pNext = nullptr;
  sqlite3_vfs_register(&shim_, 1);
}

SyncCounter::~SyncCounter() {
  // The real VFS becomes the default again before the shim goes, so the choice isn't left to
  // SQLite. Connections opened through the shim keep a pointer to it and must be closed before
  // this runs.
  sqlite3_vfs_register(real_, 1);
  sqlite3_vfs_unregister(&shim_);
  realVfs = nullptr;
}

int SyncCounter::LogSyncs() const {
  return logSyncs;
}
int SyncCounter::DatabaseSyncs() const {
  return databaseSyncs;
}

}  // namespace test

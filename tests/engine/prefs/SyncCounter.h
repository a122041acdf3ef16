#pragma once
#include <sqlite3.h>

namespace test {

// While alive, every SQLite file opened through the default file system counts its syncs:
// a shim in front of the real one, made the default, that passes every call through. Tells
// what reached the disk before a write returned, which no reading of the file can.
class SyncCounter {
 public:
  SyncCounter();
  ~SyncCounter();
  SyncCounter(const SyncCounter&) = delete;
  SyncCounter& operator=(const SyncCounter&) = delete;

  // Syncs of write-ahead logs and of main database files since the counter was made.
  int LogSyncs() const;
  int DatabaseSyncs() const;

 private:
  sqlite3_vfs* real_;
  sqlite3_vfs shim_;
};

}  // namespace test

#include "engine/prefs/Prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <system_error>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

// What a row holds. Stored, so the numbers never change.
enum Kind : int { kString = 1, kInt = 2 };

// Another instance of the game writing at the same moment waits this long rather than fail.
constexpr int kBusyTimeoutMs = 2000;

// One write's changes, all or nothing. A savepoint opens a transaction of its own when none
// is open and nests inside a batch's otherwise, so the same write works either way.
class Change {
 public:
  explicit Change(SQLite::Database& db) : db_(db), outermost_(sqlite3_get_autocommit(db.getHandle()) != 0) {
    db_.exec("SAVEPOINT prefs_write");
  }
  ~Change() {
    // Done, or the failure that got us here ended the transaction already.
    if (done_ || sqlite3_get_autocommit(db_.getHandle())) return;
    try {
      // A transaction of its own goes whole, so a commit that failed cannot leave it open;
      // inside a batch only this write's part is taken back.
      if (outermost_) {
        db_.exec("ROLLBACK");
      } else {
        db_.exec("ROLLBACK TO prefs_write");
        db_.exec("RELEASE prefs_write");
      }
    } catch (const SQLite::Exception&) {
      // Nothing more to take back here; the batch, if any, checks its state before going on.
    }
  }
  Change(const Change&) = delete;
  Change& operator=(const Change&) = delete;
  void Commit() {
    db_.exec("RELEASE prefs_write");
    done_ = true;
  }

 private:
  SQLite::Database& db_;
  bool outermost_;
  bool done_ = false;
};

[[noreturn]] void Throw(const fs::path& file, std::string_view what) {
  throw PrefsError(fmt::format("preferences '{}': {}", file.string(), what));
}

// Creates the missing folders down to `dir`, each 0700. chmod after mkdir because mkdir's
// mode is filtered by the umask, and a lax umask must not make saves readable by others.
void CreatePrivateFolders(const fs::path& file, const fs::path& dir) {
  if (dir.empty()) return;
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return;
  CreatePrivateFolders(file, dir.parent_path());
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    Throw(file,
          fmt::format("cannot create folder '{}': {}", dir.string(), std::system_category().message(errno)));
  }
  if (!fs::is_directory(dir, ec)) Throw(file, fmt::format("'{}' is not a folder", dir.string()));
  ::chmod(dir.c_str(), 0700);
}

// Creates the file 0600 before SQLite does; SQLite gives its -wal and -shm files the same mode.
void CreatePrivateFile(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == EEXIST) return;  // an existing file keeps the mode its owner gave it
    Throw(file, fmt::format("cannot create the file: {}", std::system_category().message(errno)));
  }
  ::fchmod(fd, 0600);
  ::close(fd);
}

}  // namespace

std::unique_ptr<Prefs> Prefs::Open(const fs::path& file, Durability durability) {
  const bool inMemory = file == ":memory:";
  if (!inMemory) {
    CreatePrivateFolders(file, file.parent_path());
    CreatePrivateFile(file);
  }
  try {
    auto db = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                 kBusyTimeoutMs);
    // The first statement reads the header: this is where a file that is not a database fails.
    db->exec("PRAGMA journal_mode=WAL");
    // FULL syncs the log at every commit, NORMAL only at checkpoints. The game saves a few
    // times a minute, so the sync a save costs is worth the save it keeps.
    db->exec(durability == Durability::PowerLoss ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
    db->exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
    return std::unique_ptr<Prefs>(new Prefs(file, std::move(db)));
  } catch (const SQLite::Exception& e) {
    Throw(file, fmt::format("cannot open: {}", e.what()));
  }
}

Prefs::Prefs(fs::path file, std::unique_ptr<SQLite::Database> db)
    : file_(std::move(file)), db_(std::move(db)) {}

Prefs::~Prefs() = default;

void Prefs::Fail(std::string_view action, const std::exception& error) const {
  Throw(file_, fmt::format("cannot {}: {}", action, error.what()));
}

void Prefs::CheckBatch() const {
  if (batching_ && sqlite3_get_autocommit(db_->getHandle()))
    Throw(file_, "cannot write: an earlier failure took back the open batch");
}

Prefs::Batch::Batch(Prefs& prefs) : prefs_(prefs) {
  if (prefs_.batching_) throw std::logic_error("preferences: a batch is already open");
  try {
    prefs_.db_->exec("BEGIN");
  } catch (const SQLite::Exception& e) {
    prefs_.Fail("start a batch", e);
  }
  prefs_.batching_ = true;
}

Prefs::Batch::~Batch() {
  if (!open_) return;
  prefs_.batching_ = false;
  try {
    if (!sqlite3_get_autocommit(prefs_.db_->getHandle())) prefs_.db_->exec("ROLLBACK");
  } catch (const SQLite::Exception&) {
    // Nothing more to take back: a failed rollback leaves the last commit, as a crash would.
  }
}

void Prefs::Batch::Commit() {
  if (!open_) throw std::logic_error("preferences: the batch was committed already");
  prefs_.CheckBatch();
  try {
    prefs_.db_->exec("COMMIT");
  } catch (const SQLite::Exception& e) {
    prefs_.Fail("commit a batch", e);  // the batch's end takes its writes back
  }
  open_ = false;
  prefs_.batching_ = false;
}

bool Prefs::HasKey(std::string_view key) const {
  try {
    SQLite::Statement query(*db_, "SELECT 1 FROM prefs WHERE key = ?");
    query.bind(1, std::string(key));
    return query.executeStep();
  } catch (const SQLite::Exception& e) {
    Fail("read", e);
  }
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
  try {
    SQLite::Statement query(*db_, "SELECT value FROM prefs WHERE key = ? AND kind = ?");
    query.bind(1, std::string(key));
    query.bind(2, int{kString});
    if (!query.executeStep()) return std::string(defaultValue);
    return query.getColumn(0).getString();
  } catch (const SQLite::Exception& e) {
    Fail("read", e);
  }
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
  try {
    SQLite::Statement query(*db_, "SELECT value FROM prefs WHERE key = ? AND kind = ?");
    query.bind(1, std::string(key));
    query.bind(2, int{kInt});
    if (!query.executeStep()) return defaultValue;
    return query.getColumn(0).getInt();
  } catch (const SQLite::Exception& e) {
    Fail("read", e);
  }
}

namespace {

template <class Value>
void Upsert(SQLite::Database& db, std::string_view key, Kind kind, const Value& value) {
  Change transaction(db);
  SQLite::Statement write(db,
                          "INSERT INTO prefs(key, kind, value) VALUES(?, ?, ?) "
                          "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  write.bind(1, std::string(key));
  write.bind(2, int{kind});
  write.bind(3, value);
  write.exec();
  transaction.Commit();
}

}  // namespace

void Prefs::SetString(std::string_view key, std::string_view value) {
  CheckBatch();
  try {
    Upsert(*db_, key, kString, std::string(value));
  } catch (const SQLite::Exception& e) {
    Fail("write", e);
  }
}

void Prefs::SetInt(std::string_view key, int value) {
  CheckBatch();
  try {
    Upsert(*db_, key, kInt, value);
  } catch (const SQLite::Exception& e) {
    Fail("write", e);
  }
}

namespace {

// One stored value opened for reading or writing in place. SQLite then touches only the pages
// asked for, where a SELECT (even of length()) would load the whole text.
class ValueBlob {
 public:
  ValueBlob(SQLite::Database& db, std::int64_t row, bool write) {
    const int rc = sqlite3_blob_open(db.getHandle(), "main", "prefs", "value", row, write ? 1 : 0, &blob_);
    if (rc != SQLITE_OK) {
      sqlite3_blob_close(blob_);  // SQLite may hand back a handle even on failure
      throw SQLite::Exception(db.getHandle(), rc);
    }
  }
  ~ValueBlob() { sqlite3_blob_close(blob_); }
  ValueBlob(const ValueBlob&) = delete;
  ValueBlob& operator=(const ValueBlob&) = delete;

  std::size_t Size() const { return static_cast<std::size_t>(sqlite3_blob_bytes(blob_)); }

  void CopyTo(ValueBlob& target, SQLite::Database& db) const {
    constexpr int kPiece = 64 * 1024;
    std::string piece(kPiece, '\0');
    const int size = sqlite3_blob_bytes(blob_);
    for (int offset = 0; offset < size; offset += kPiece) {
      const int n = std::min(kPiece, size - offset);
      int rc = sqlite3_blob_read(blob_, piece.data(), n, offset);
      if (rc == SQLITE_OK) rc = sqlite3_blob_write(target.blob_, piece.data(), n, offset);
      if (rc != SQLITE_OK) throw SQLite::Exception(db.getHandle(), rc);
    }
  }

 private:
  sqlite3_blob* blob_ = nullptr;
};

bool InPlace(const std::string& type) {
  return type == "text" || type == "blob";
}

}  // namespace

std::optional<std::size_t> Prefs::StringSize(std::string_view key) const {
  try {
    // typeof() reads only the row's header, never the value.
    SQLite::Statement query(*db_, "SELECT rowid, typeof(value) FROM prefs WHERE key = ? AND kind = ?");
    query.bind(1, std::string(key));
    query.bind(2, int{kString});
    if (!query.executeStep()) return std::nullopt;
    const std::int64_t row = query.getColumn(0).getInt64();
    if (InPlace(query.getColumn(1).getString())) return ValueBlob(*db_, row, false).Size();
    // A number or NULL under a string's kind (a file we did not write): short anyway.
    return GetString(key).size();
  } catch (const SQLite::Exception& e) {
    Fail("read", e);
  }
}

bool Prefs::MoveKey(std::string_view from, std::string_view to) {
  CheckBatch();
  try {
    Change transaction(*db_);
    SQLite::Statement query(*db_, "SELECT rowid, kind, typeof(value) FROM prefs WHERE key = ?");
    query.bind(1, std::string(from));
    if (!query.executeStep()) return false;
    const std::int64_t row = query.getColumn(0).getInt64();
    const int kind = query.getColumn(1).getInt();
    const bool inPlace = InPlace(query.getColumn(2).getString());
    query.reset();

    if (inPlace) {
      const std::size_t size = ValueBlob(*db_, row, false).Size();
      // zeroblob() reserves the room without building the value in memory; the pieces fill it.
      SQLite::Statement insert(*db_, "INSERT INTO prefs(key, kind, value) VALUES(?, ?, zeroblob(?))");
      insert.bind(1, std::string(to));
      insert.bind(2, kind);
      insert.bind(3, static_cast<std::int64_t>(size));
      insert.exec();
      ValueBlob target(*db_, db_->getLastInsertRowid(), true);
      ValueBlob(*db_, row, false).CopyTo(target, *db_);
    } else {
      SQLite::Statement insert(
          *db_, "INSERT INTO prefs(key, kind, value) SELECT ?, kind, value FROM prefs WHERE rowid = ?");
      insert.bind(1, std::string(to));
      insert.bind(2, row);
      insert.exec();
    }
    SQLite::Statement erase(*db_, "DELETE FROM prefs WHERE rowid = ?");
    erase.bind(1, row);
    erase.exec();
    transaction.Commit();
    return true;
  } catch (const SQLite::Exception& e) {
    Fail("write", e);
  }
}

void Prefs::DeleteKey(std::string_view key) {
  CheckBatch();
  try {
    Change transaction(*db_);
    SQLite::Statement erase(*db_, "DELETE FROM prefs WHERE key = ?");
    erase.bind(1, std::string(key));
    erase.exec();
    transaction.Commit();
  } catch (const SQLite::Exception& e) {
    Fail("write", e);
  }
}

void Prefs::DeleteAll() {
  CheckBatch();
  try {
    Change transaction(*db_);
    db_->exec("DELETE FROM prefs");
    transaction.Commit();
  } catch (const SQLite::Exception& e) {
    Fail("write", e);
  }
}

std::vector<std::string> Prefs::Keys() const {
  try {
    std::vector<std::string> keys;
    SQLite::Statement query(*db_, "SELECT key FROM prefs ORDER BY key");
    while (query.executeStep()) keys.push_back(query.getColumn(0).getString());
    return keys;
  } catch (const SQLite::Exception& e) {
    Fail("read", e);
  }
}

}  // namespace engine

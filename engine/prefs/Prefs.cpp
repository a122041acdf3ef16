#include "engine/prefs/Prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/format.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

// What a row holds. Stored, so the numbers never change.
enum Kind : int { kString = 1, kInt = 2 };

// Another instance of the game writing at the same moment waits this long rather than fail.
constexpr int kBusyTimeoutMs = 2000;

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

std::unique_ptr<Prefs> Prefs::Open(const fs::path& file) {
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
    // NORMAL in WAL mode can lose the last write on power loss but never corrupts; FULL costs
    // ten times as much per write.
    db->exec("PRAGMA synchronous=NORMAL");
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
  SQLite::Transaction transaction(db);
  SQLite::Statement write(db,
                          "INSERT INTO prefs(key, kind, value) VALUES(?, ?, ?) "
                          "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  write.bind(1, std::string(key));
  write.bind(2, int{kind});
  write.bind(3, value);
  write.exec();
  transaction.commit();
}

}  // namespace

void Prefs::SetString(std::string_view key, std::string_view value) {
  try {
    Upsert(*db_, key, kString, std::string(value));
  } catch (const SQLite::Exception& e) {
    Fail("write", e);
  }
}

void Prefs::SetInt(std::string_view key, int value) {
  try {
    Upsert(*db_, key, kInt, value);
  } catch (const SQLite::Exception& e) {
    Fail("write", e);
  }
}

void Prefs::DeleteKey(std::string_view key) {
  try {
    SQLite::Transaction transaction(*db_);
    SQLite::Statement erase(*db_, "DELETE FROM prefs WHERE key = ?");
    erase.bind(1, std::string(key));
    erase.exec();
    transaction.commit();
  } catch (const SQLite::Exception& e) {
    Fail("write", e);
  }
}

void Prefs::DeleteAll() {
  try {
    SQLite::Transaction transaction(*db_);
    db_->exec("DELETE FROM prefs");
    transaction.commit();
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

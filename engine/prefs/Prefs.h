#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsError.h"

namespace SQLite {
class Database;
}

namespace engine {

// Stored string and integer preferences, the way the game expects them from its engine: a
// flat key space where each key holds either a string or an int. Reading a key as the other
// kind gives the default, not a conversion.
//
// One SQLite table, one row per key; every write is its own transaction in WAL mode, so a
// crash or a kill mid-save leaves the previous value or the new one, never half of it.
// Writes made inside a Batch share the batch's transaction instead.
class Prefs {
 public:
  // Several writes committed as one: each write made while the batch is open joins it, and
  // all of them are on the disk together once Commit returns (one sync, not one per write).
  // A batch dropped without Commit (an exception on the way) takes back every write made in
  // it; a crash before Commit leaves none of them. One batch at a time per store.
  class Batch {
   public:
    // Throws PrefsError when the transaction cannot start, std::logic_error when the store
    // already has a batch open.
    explicit Batch(Prefs& prefs);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // Throws PrefsError when the commit fails; the batch's end then takes its writes back.
    void Commit();

   private:
    Prefs& prefs_;
    bool open_ = true;
  };

  // What a write that has returned survives (docs/saves.md weighs the two).
  enum class Durability {
    // The game's store: each commit is on the disk before the write returns (synchronous=FULL),
    // so not even a power cut takes back a save the game has made.
    PowerLoss,
    // The program being killed, but not the machine losing power, which may take back the
    // last commits (synchronous=NORMAL). Never corrupt either way.
    Crash,
  };

  // ":memory:" gives a database that lives as long as the object (tests). Otherwise the
  // parent folder is created private to the user (0700) if missing, and so is the file (0600).
  // Throws PrefsError naming the file when it cannot be opened or is not a database.
  static std::unique_ptr<Prefs> Open(const std::filesystem::path& file,
                                     Durability durability = Durability::PowerLoss);
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetString(std::string_view key, std::string_view value);
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  // The size in bytes of the string under `key`, taken from the row without reading the
  // value, so measuring a huge one costs nothing. Nullopt when `key` holds no string.
  std::optional<std::size_t> StringSize(std::string_view key) const;
  // Moves the value and kind under `from` to `to` in one transaction, copying a string piece
  // by piece so it never sits whole in memory. False when `from` holds nothing. Throws
  // PrefsError, and changes nothing, when `to` already holds a value.
  bool MoveKey(std::string_view from, std::string_view to);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // In key order.
  std::vector<std::string> Keys() const;

  const std::filesystem::path& File() const { return file_; }

 private:
  Prefs(std::filesystem::path file, std::unique_ptr<SQLite::Database> db);
  [[noreturn]] void Fail(std::string_view action, const std::exception& error) const;
  // Inside a batch a write joins its transaction; an earlier failure may have made SQLite
  // roll it back, and a write must not then commit on its own as if nothing happened.
  void CheckBatch() const;

  std::filesystem::path file_;
  std::unique_ptr<SQLite::Database> db_;
  bool batching_ = false;
};

}  // namespace engine

/*
 * Judges a store left behind by a killed writer, working on a scratch copy. SQLite's own integrity
 * check comes first, then the record is loaded through SaveExtension and compared with its
 * sequence number. The first fault found ends the check with a text in problem; a whole record
 * puts its number in stored, and a store with no record yet leaves both untouched.
 */
#include "StoreCheck.h"

#include <sqlite3.h>

#include <memory>
#include <vector>

#include "SaveKillRecord.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "framework/records/SaveExtension.h"

namespace savekill {
namespace {

constexpr const char* kKey = "saveKey";

// Every line PRAGMA integrity_check reports; a sound file gives the one line "ok".
std::vector<std::string> IntegrityReport(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::vector<std::string> lines;
  // Without the create flag a missing file is an error and not a new empty database. Write access
  // lets SQLite recover from the log.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    lines.push_back(std::string("cannot open: ") + sqlite3_errmsg(db));
    // SQLite usually hands out a handle even when opening fails, and it must be closed, but only
    // after its message has been read.
    sqlite3_close(db);
    return lines;
  }
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &query, nullptr) != SQLITE_OK) {
    lines.push_back(std::string("cannot check: ") + sqlite3_errmsg(db));
  } else {
    int rc = 0;
    while ((rc = sqlite3_step(query)) == SQLITE_ROW)
      lines.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
    // The loop also ends on an error, and only SQLITE_DONE means the check ran to its end.
    if (rc != SQLITE_DONE) lines.push_back(std::string("check stopped: ") + sqlite3_errmsg(db));
  }
  // The statement goes before the connection, which sqlite3_close would otherwise refuse to close.
  // A null statement is ignored.
  sqlite3_finalize(query);
  sqlite3_close(db);
  return lines;
}

}  // namespace

StoreState CheckStore(const std::filesystem::path& store, const std::filesystem::path& scratch) {
  namespace fs = std::filesystem;
  StoreState state;
  if (!fs::exists(store)) return state;  // killed before the store was created
  // A copy of the files as the kill left them, log and index included: the next writer's launch
  // recovers the original itself.
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  const fs::path file = scratch / store.filename();
  // The -wal file can hold committed saves that are not in the main file yet, so a copy without it
  // could lose them.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path from = store.string() + suffix;
    if (fs::exists(from)) fs::copy_file(from, file.string() + suffix);
  }
  const std::vector<std::string> report = IntegrityReport(file);
  if (report != std::vector<std::string>{"ok"}) {
    state.problem = "PRAGMA integrity_check:";
    for (const std::string& line : report) state.problem += " " + line;
    return state;
  }

  const std::unique_ptr<engine::Prefs> prefs = engine::Prefs::Open(file);
  engine::log::Capture capture;
  const auto record = Morvane::SaveExtension::Load<Morvane::PlayerData>(*prefs, kKey, nullptr);
  // Looked at after the load, because a record that cannot be read is set aside under another key
  // and so shows up here.
  for (const std::string& key : prefs->Keys()) {
    if (key != kKey) {
      state.problem = "the store holds \"" + key + "\" besides the record";
      return state;
    }
  }
  if (!capture.Lines(engine::log::Level::Warn).empty()) {
    state.problem = "loading warned: " + capture.Lines(engine::log::Level::Warn).front().text;
    return state;
  }
  if (!record) return state;  // no save had been committed yet
  if (const std::string torn = TornField(*record); !torn.empty()) {
    state.problem =
        "record " + std::to_string(record->Money) + " is torn: its " + torn + " is another save's";
    return state;
  }
  state.stored = record->Money;
  return state;
}

}  // namespace savekill

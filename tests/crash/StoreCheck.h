#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace savekill {

// What a launch after the kill finds in the store.
struct StoreState {
  std::string problem;                 // empty when the store is sound and its record whole
  std::optional<std::int32_t> stored;  // the stored record's sequence number; none before any save
};

// Copies the store `store` (with its log and index files) into the folder `scratch`, opens the
// copy the way SQLite recovers a store after a crash and runs PRAGMA integrity_check; then
// opens it as the game does and loads the record under "saveKey" through SaveExtension. A
// problem is any integrity report other than "ok", a record that does not load (or is moved
// aside as unreadable, or logs a warning), or one with a field of another save. The original
// is left as the kill left it, for the next launch to recover.
StoreState CheckStore(const std::filesystem::path& store, const std::filesystem::path& scratch);

}  // namespace savekill

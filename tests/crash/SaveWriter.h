#pragma once
#include <filesystem>

namespace savekill {

// The game, cut down to what saves: an engine set up as the app sets it up (the store is
// patrol.db in `dataDir`, the content is `assets`), a scene holding the game's bootstrap with
// its installers and the Game state. The player-data installer loads the stored record as a
// launch does; then, frame after frame, the writer fills the record as its next save
// (SaveKillRecord.h) and saves it through Bootstrap::SaveGame, and after each save has
// returned writes its sequence number as one line on standard output. It runs until killed.
// Returns 1 after a message on standard error when the stored record it starts from is not
// one it wrote.
int RunWriter(const std::filesystem::path& dataDir, const std::filesystem::path& assets);

}  // namespace savekill

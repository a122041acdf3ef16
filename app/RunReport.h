#pragma once
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "app/RunTally.h"
#include "engine/core/Engine.h"

namespace patrol {

// What a run ended with, as JSON (--report): frames and time; the officer's position, state,
// stack and whether he stands on the navigation mesh; the arrests made; the weapon's damage
// at each blow; the street events started and ended per kind over the run; the criminals at
// large per district and region; each district's crime rate; the regions open; the HUD
// pointer's target and the targets it had; the active camera; the autopilot's goal when it
// drives; where the analytics went; one entry per finished working day (its number, plan,
// jailed, money before and after, experience, level, the upgrade levels it began with and
// the upgrades bought, regions open, game seconds and frames); the tutorial nodes finished
// (node, day, time) with the record its store holds; and the state hash (StateHash) it ended
// in. Used by tests and balance tooling.
nlohmann::json RunReport(const Options& options, engine::Engine& engine, int frames,
                         const std::filesystem::path& dataDir, const RunTally& tally);

// Writes RunReport to `file`. Throws OutputFileError naming the file when it cannot be
// written whole.
void WriteRunReport(const Options& options, engine::Engine& engine, int frames,
                    const std::filesystem::path& dataDir, const RunTally& tally,
                    const std::filesystem::path& file);

}  // namespace patrol

#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class NavMesh;
}
namespace Morvane {
class GameData;
class GameConfig;
}  // namespace Morvane

// Rules the game relies on that only the level data can keep: every region its own type,
// every criminal template of a region (and district) that the level has, a template for
// every region with spawn points, somewhere reachable to run to in every region that gets
// criminals, and street-event spots whose kinds the event factory can make. Each message
// names the objects.

// The rules that need no navigation, on a level whose GameData lists are filled.
std::vector<std::string> CheckLevelRules(const Morvane::GameData& game, const Morvane::GameConfig* config);

// Every region with spawn points has at least one flight point that the mesh connects
// with the test agent's place, with every region open (its blockers taken away).
std::vector<std::string> CheckLevelReachability(const Morvane::GameData& game,
                                                const Morvane::GameConfig& config,
                                                const engine::NavMesh& mesh);

// Both, on the shipped level and config under a content root, in an engine of its own.
// For `patrol --validate`; content types must be registered first.
std::vector<std::string> ValidateLevelContent(const std::filesystem::path& root);

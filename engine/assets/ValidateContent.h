#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Loads every data asset, prefab and scene file under `root` (and checks scenes.json) in a
// scratch engine, and returns one message per bad file; empty when all content is sound.
// Component and asset types must be registered first. Prefabs and scenes are built with
// every field set and removed before any Awake, so no game code runs.
std::vector<std::string> ValidateContent(const std::filesystem::path& root);

}  // namespace engine

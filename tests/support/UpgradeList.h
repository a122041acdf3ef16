/*
 * Takes the upgrade list out of the shipped scene file and feeds such a list to an UpgradeSystem.
 * ShippedUpgradeList returns plain JSON, so a test can alter it before handing it to
 * ReadUpgradeList, which reads it through the system's own field visitor.
 */
#pragma once
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "city/upgrades/UpgradeSystem.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/ReferenceResolver.h"

namespace support {

// The designers' upgrade list as the shipped game scene holds it.
inline nlohmann::json ShippedUpgradeList() {
  // Returns a reference into the array it was given, so `scene` has to stay alive while the
  // results are used; the final return copies the fields out.
  auto named = [](const nlohmann::json& objects, const std::string& name) -> const nlohmann::json& {
    for (const nlohmann::json& object : objects)
      if (object.contains("name") && object.at("name").get<std::string>() == name) return object;
    throw std::logic_error("the game scene has no object " + name);
  };
  std::ifstream in(PATROL_SOURCE_DIR "/assets/Scenes/Game.json");
  // A file that could not be opened also ends here, as a parse error.
  const nlohmann::json scene = nlohmann::json::parse(in);
  const nlohmann::json& game = named(named(scene.at("objects"), "Game States").at("children"), "Game");
  // The fields are those of the first component on the object, so the system has to stay first in
  // the scene file.
  return named(game.at("children"), "UpgradeSystem").at("components").at(0).at("fields");
}

// Gives the system an upgrade list as content would; a list naming an asset or object is an error.
inline void ReadUpgradeList(UpgradeSystem& system, const nlohmann::json& list) {
  // The reader needs a resolver; this one turns any lookup into a content error that names the
  // path.
  class NoReferences final : public engine::ReferenceResolver {
   public:
    engine::Asset& LoadAsset(std::string_view path) override {
      throw engine::ContentError("an upgrade list refers to nothing, not to " + std::string(path));
    }
    engine::GameObject* FindObject(std::string_view path) override {
      throw engine::ContentError("an upgrade list refers to nothing, not to " + std::string(path));
    }
  };
  NoReferences none;
  engine::JsonReader("upgrade list", none).Read(list, [&](engine::FieldVisitor& v) {
    system.VisitFields(v);
  });
}

}  // namespace support

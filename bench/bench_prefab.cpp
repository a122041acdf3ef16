// Cost of instantiating a 50-object prefab with a few components each, as the game does
// for every criminal, item and pad it spawns.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace {

class Mover : public engine::Component {
 public:
  float speed = 1.0f;
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
  ENGINE_FIELDS(engine::Component, speed, direction)
};

class Tag : public engine::Component {
 public:
  std::string label;
  std::int32_t group = 0;
  std::vector<std::int32_t> flags;
  ENGINE_FIELDS(engine::Component, label, group, flags)
};

class Link : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;
  Tag* tag = nullptr;
  ENGINE_FIELDS(engine::Component, target, tag)
};

// One root, seven limbs of six parts each: fifty objects, every one with three components.
nlohmann::json FiftyObjects() {
  using nlohmann::json;
  auto node = [](const std::string& name, const std::string& linkTo) {
    return json{{"name", name},
                {"position", {0.5, 1.0, 0.0}},
                {"components",
                 {{{"type", "Mover"}, {"fields", {{"speed", 2.5}, {"direction", {1, 0, 0}}}}},
                  {{"type", "Tag"}, {"fields", {{"label", name}, {"group", 3}, {"flags", {1, 2, 3}}}}},
                  {{"type", "Link"}, {"fields", {{"target", linkTo}, {"tag", linkTo}}}}}}};
  };
  json root = node("Root", ".");
  root["children"] = json::array();
  for (int limb = 0; limb < 7; ++limb) {
    const std::string limbName = "Limb" + std::to_string(limb);
    json l = node(limbName, ".");
    l["children"] = json::array();
    for (int part = 0; part < 6; ++part)
      l["children"].push_back(node("Part" + std::to_string(part), limbName));
    root["children"].push_back(std::move(l));
  }
  return json{{"type", "Prefab"}, {"root", std::move(root)}};  // 1 + 7 * 7 = 50 objects
}

void InstantiatePrefab(benchmark::State& state) {
  engine::TypeRegistry::RegisterComponent<Mover>("Mover");
  engine::TypeRegistry::RegisterComponent<Tag>("Tag");
  engine::TypeRegistry::RegisterComponent<Link>("Link");
  const auto root =
      std::filesystem::temp_directory_path() / ("patrol_bench_prefab_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Prefabs");
  std::ofstream(root / "Prefabs/Fifty.json") << FiftyObjects().dump(2);

  engine::Engine e;
  auto& resources = e.Module<engine::Resources>();
  resources.SetRoot(root);
  const engine::Prefab& prefab = resources.LoadPrefab("Prefabs/Fifty");
  for (auto _ : state) {
    engine::GameObject& go = resources.Instantiate(prefab);
    benchmark::DoNotOptimize(&go);
    state.PauseTiming();
    e.scene().DestroyImmediate(go);
    e.scene().FlushDestroyed();
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(50);
  std::filesystem::remove_all(root);
}
BENCHMARK(InstantiatePrefab)->Unit(benchmark::kMicrosecond);

void ParsePrefab(benchmark::State& state) {
  engine::TypeRegistry::RegisterComponent<Mover>("Mover");
  engine::TypeRegistry::RegisterComponent<Tag>("Tag");
  engine::TypeRegistry::RegisterComponent<Link>("Link");
  const std::string text = FiftyObjects().dump(2);
  for (auto _ : state) benchmark::DoNotOptimize(engine::Prefab::FromText(text, "Prefabs/Fifty.json"));
}
BENCHMARK(ParsePrefab)->Unit(benchmark::kMicrosecond);

}  // namespace

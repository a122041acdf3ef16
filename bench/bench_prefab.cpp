// Cost of instantiating a 50-object prefab with a few components each, as the game does
// for every criminal, item and pad it spawns; and of a prefab with 100 000 children, where
// loading and unloading must stay linear in the number of objects.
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

// The names in ENGINE_FIELDS match the keys under "fields" in the JSON built below, here and in
// the next two components, so a renamed member needs its key renamed too.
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

// Covers both kinds of reference a prefab has to resolve: a handle to an object and a raw pointer
// to a component. The JSON gives each of them as a string.
class Link : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;
  Tag* tag = nullptr;
  ENGINE_FIELDS(engine::Component, target, tag)
};

// One root, seven limbs of six parts each: fifty objects, every one with three components.
nlohmann::json FiftyObjects() {
  using nlohmann::json;
  // The same linkTo string fills both references of Link. Every node carries a Tag, so the
  // component reference has one to find on whichever node it names.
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
    // Limb names occur once in the tree, while Part0 to Part5 repeat under each limb; parts
    // therefore link to their limb by a name that is unique.
    const std::string limbName = "Limb" + std::to_string(limb);
    json l = node(limbName, ".");
    l["children"] = json::array();
    for (int part = 0; part < 6; ++part)
      l["children"].push_back(node("Part" + std::to_string(part), limbName));
    // Moved, since a copy would duplicate the limb with its six parts.
    root["children"].push_back(std::move(l));
  }
  return json{{"type", "Prefab"}, {"root", std::move(root)}};  // 1 + 7 * 7 = 50 objects
}

// These names are the "type" strings in the JSON, so this has to run before any prefab is parsed.
// Each benchmark calls it itself because a filter may run just one of them, which means the same
// names get registered repeatedly in one process.
void RegisterTypes() {
  engine::TypeRegistry::RegisterComponent<Mover>("Mover");
  engine::TypeRegistry::RegisterComponent<Tag>("Tag");
  engine::TypeRegistry::RegisterComponent<Link>("Link");
}

// A content root of its own in the temp folder, removed when the benchmark ends.
class TempContent {
 public:
  // The tag keeps the benchmarks of one process apart and the process id keeps parallel runs
  // apart. The Prefabs folder is made here because an ofstream does not create missing folders.
  explicit TempContent(const std::string& tag)
      : root_(std::filesystem::temp_directory_path() /
              ("patrol_bench_" + tag + "_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root_ / "Prefabs");
  }
  ~TempContent() { std::filesystem::remove_all(root_); }
  // A copy would remove the folder while the other object still uses it.
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;
  // Takes the path as LoadPrefab does, without extension: "Prefabs/Fifty" becomes
  // Prefabs/Fifty.json under the root. The stream is a temporary, so the file is closed by the
  // time this returns and can be loaded at once.
  void Write(const std::string& path, const nlohmann::json& doc) const {
    std::ofstream(root_ / (path + ".json")) << doc.dump(2);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// The prefab is loaded once before the loop, so file reading stays out of the figure. The content
// folder is declared before the engine and so outlives it.
void InstantiatePrefab(benchmark::State& state) {
  RegisterTypes();
  TempContent content("prefab");
  content.Write("Prefabs/Fifty", FiftyObjects());

  engine::Engine e;
  auto& resources = e.Module<engine::Resources>();
  resources.SetRoot(content.root());
  const engine::Prefab& prefab = resources.LoadPrefab("Prefabs/Fifty");
  for (auto _ : state) {
    engine::GameObject& go = resources.Instantiate(prefab);
    benchmark::DoNotOptimize(&go);
    // Only instantiation is timed. The copy is still removed in every round, otherwise the scene
    // would grow by 50 objects per iteration and later rounds would run in a fuller scene than
    // early ones.
    state.PauseTiming();
    e.scene().DestroyImmediate(go);
    e.scene().FlushDestroyed();
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(50);
}
BENCHMARK(InstantiatePrefab)->Unit(benchmark::kMicrosecond);

// One root with 100 000 direct children, each with a component and its fields.
constexpr int kWideChildren = 100000;
nlohmann::json WidePrefab() {
  using nlohmann::json;
  json children = json::array();
  for (int i = 0; i < kWideChildren; ++i) {
    // Children stand in rows of 100: child 250 gets x = 250 % 100 = 50 and z = 250 / 100 = 2.
    children.push_back(json{{"name", "Child" + std::to_string(i)},
                            {"position", {i % 100, 0, i / 100}},
                            {"components", {{{"type", "Mover"}, {"fields", {{"speed", 2.5}}}}}}});
  }
  return json{{"type", "Prefab"}, {"root", {{"name", "Crowd"}, {"children", std::move(children)}}}};
}

void InstantiateAndDestroyWidePrefab(benchmark::State& state) {
  RegisterTypes();
  TempContent content("wide_prefab");
  content.Write("Prefabs/Wide", WidePrefab());

  engine::Engine e;
  auto& resources = e.Module<engine::Resources>();
  resources.SetRoot(content.root());
  const engine::Prefab& prefab = resources.LoadPrefab("Prefabs/Wide");
  for (auto _ : state) {
    engine::GameObject& go = resources.Instantiate(prefab);
    benchmark::DoNotOptimize(&go);
    // Left inside the timing, unlike in InstantiatePrefab, so the figure covers loading and
    // unloading together.
    e.scene().Destroy(go);
    e.scene().FlushDestroyed();
  }
  // The extra one is the "Crowd" root.
  state.counters["objects"] = static_cast<double>(kWideChildren + 1);
}
BENCHMARK(InstantiateAndDestroyWidePrefab)->Unit(benchmark::kMillisecond);

void ParsePrefab(benchmark::State& state) {
  RegisterTypes();
  // Built once, outside the loop. It is indented just as TempContent::Write does it, so the
  // whitespace of a prefab file is part of the parsing cost.
  const std::string text = FiftyObjects().dump(2);
  for (auto _ : state) benchmark::DoNotOptimize(engine::Prefab::FromText(text, "Prefabs/Fifty.json"));
}
BENCHMARK(ParsePrefab)->Unit(benchmark::kMicrosecond);

// Reading the same wide prefab's text: the strict reader must stay linear too.
void ParseWidePrefab(benchmark::State& state) {
  RegisterTypes();
  const std::string text = WidePrefab().dump(2);
  for (auto _ : state) benchmark::DoNotOptimize(engine::Prefab::FromText(text, "Prefabs/Wide.json"));
  state.counters["objects"] = static_cast<double>(kWideChildren + 1);
}
BENCHMARK(ParseWidePrefab)->Unit(benchmark::kMillisecond);

}  // namespace

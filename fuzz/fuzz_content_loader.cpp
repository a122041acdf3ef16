// Feeds arbitrary bytes to the content loader as a prefab file, then instantiates it and
// runs a frame; the same bytes are also read as the fields of a data asset. The only
// acceptable failure is a ContentError: anything else (a crash, a sanitizer report, another
// exception) is a loader bug.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentJson.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/ReferenceResolver.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace fuzz_content {

// Serves both as a plain field and as a map key, so content has to name its values in either
// place.
enum class Side { Left, Right };
ENGINE_ENUM_NAMES(Side, Left, Right)

struct Stats {
  std::int32_t level = 0;
  float speed = 1.0f;
  std::vector<std::string> tags;
  ENGINE_RECORD_FIELDS(level, speed, tags)
};

// Shape and Ring are registered by name with a factory each, and Probe holds them through Shape
// pointers, so a field declared as Shape can own a Ring.
struct Shape : engine::Record {
  float size = 1.0f;
  void VisitFields(engine::FieldVisitor& v) override { engine::Visit(v, "size", size); }
};
struct Ring : Shape {
  std::vector<glm::vec2> points;
  void VisitFields(engine::FieldVisitor& v) override {
    // The base fields are visited explicitly; without this call a Ring would never read its
    // `size`.
    Shape::VisitFields(v);
    engine::Visit(v, "points", points);
  }
};

// Mixes plain values with references to another Config and to a prefab, so reading one asset can
// pull in others.
class Config : public engine::Asset {
 public:
  float speed = 1.0f;
  Config* next = nullptr;
  engine::Prefab* spawn = nullptr;
  std::map<Side, Stats> bySide;
  ENGINE_FIELDS(engine::Asset, speed, next, spawn, bySide)
};

// Covers the kinds of field the loader has to fill: scalars, vectors, nested containers, maps with
// three key types, owned records, and references held as handles or raw pointers.
class Probe : public engine::Component {
 public:
  bool flag = false;
  std::int32_t count = 0;
  float speed = 0.0f;
  std::string label;
  glm::vec2 offset{0.0f};
  glm::vec3 size{0.0f};
  glm::vec4 tint{0.0f};
  glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
  Side side = Side::Left;
  std::vector<std::int32_t> numbers;
  std::vector<std::vector<Stats>> grid;
  std::map<std::string, float> weights;
  std::map<Side, std::int32_t> bySide;
  std::map<std::int32_t, Stats> byId;
  Stats stats;
  std::unique_ptr<Shape> shape;
  std::shared_ptr<Shape> shared;
  engine::Handle<engine::GameObject> target;
  engine::Handle<Probe> peer;
  Probe* buddy = nullptr;
  Config* config = nullptr;
  engine::Prefab* spawn = nullptr;
  ENGINE_FIELDS(engine::Component, flag, count, speed, label, offset, size, tint, turn, side, numbers, grid,
                weights, bySide, byId, stats, shape, shared, target, peer, buddy, config, spawn)

  // Touches what it was given, so the sanitizers see any bad value the loader let through.
  void Awake() override {
    // A reference may be left unset, so each one is tested before it is followed.
    if (target) sum += target->transform().childCount();
    if (peer) sum += peer->count;
    if (buddy) sum += static_cast<int>(buddy->label.size());
    if (config) sum += static_cast<int>(config->speed);
    if (shape) sum += static_cast<int>(shape->size);
  }
  // Passes whatever rotation the content gave through the transform code on each update.
  void Update() override { transform().SetLocalRotation(turn); }
  int sum = 0;
};

// Has no fields. It sits before the Probe on the Arm object, so a lookup of a Probe there has to
// pass over another class.
class Marker : public engine::Component {};

// A content root with a few files for references to land on.
const std::filesystem::path& Root() {
  // The static runs the lambda once per process, so the files are written for the first input and
  // reused after. The process id in the name keeps parallel fuzzing processes out of each other's
  // directory.
  static const std::filesystem::path root = [] {
    auto dir = std::filesystem::temp_directory_path() / ("patrol_fuzz_content_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Prefabs");
    std::filesystem::create_directories(dir / "Configs");
    // Each ofstream is a temporary, so its file is flushed and closed at the end of the statement,
    // before anything loads it.
    std::ofstream(dir / "Prefabs/Nested.json") << R"({ "type": "Prefab", "root": { "name": "Nested",
        "components": [{ "type": "Probe", "fields": { "target": "Arm" } }],
        "children": [{ "name": "Arm", "components": [{ "type": "Marker" }, { "type": "Probe" }] }] } })";
    // Nests Prefabs/Nested and overrides its Arm child, so an input that nests Outer reaches two
    // further levels of prefab.
    std::ofstream(dir / "Prefabs/Outer.json") << R"({ "type": "Prefab", "root": { "prefab": "Prefabs/Nested",
        "overrides": { "Arm": { "active": false } } } })";
    // `next` names this same file, so loading it meets a reference cycle.
    std::ofstream(dir / "Configs/Main.json")
        << R"({ "type": "Config", "fields": { "speed": 2, "next": "Configs/Main",
        "spawn": "Prefabs/Nested" } })";
    return dir;
  }();
  return root;
}

// Resolves asset paths through the real Resources module. A data asset read alone has no object
// tree to search, so an object lookup throws ContentError, which the entry point accepts as a
// rejection.
class AssetsOnly final : public engine::ReferenceResolver {
 public:
  explicit AssetsOnly(engine::Resources& r) : resources_(r) {}
  engine::Asset& LoadAsset(std::string_view path) override { return resources_.LoadAsset(path); }
  engine::GameObject* FindObject(std::string_view) override { throw engine::ContentError("no objects here"); }

 private:
  engine::Resources& resources_;
};

void Register() {
  engine::TypeRegistry::RegisterComponent<Probe>("Probe");
  engine::TypeRegistry::RegisterComponent<Marker>("Marker");
  engine::TypeRegistry::RegisterAsset<Config>("Config");
  engine::RecordTypes::Register("Shape", typeid(Shape), []() -> engine::Record* { return new Shape; });
  engine::RecordTypes::Register("Ring", typeid(Ring), []() -> engine::Record* { return new Ring; });
}

}  // namespace fuzz_content

// Makes two separate passes over the same bytes, each with its own try block, so input rejected as
// a prefab is still read as Config fields. An exception of another type escapes and ends the run
// as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace fuzz_content;
  // Types are registered through static calls, not on an engine, so once per process is enough;
  // the comma expression gives the static a value to hold.
  static const bool registered = (Register(), true);
  (void)registered;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // A new engine for each input keeps scene objects from carrying over to the next one.
  engine::Engine e;
  auto& resources = e.Module<engine::Resources>();
  resources.SetRoot(Root());
  try {
    const auto prefab = engine::Prefab::FromText(text, "Prefabs/Fuzz.json");
    engine::GameObject& go = resources.Instantiate(*prefab);
    e.Frame(1.0f / 60.0f);
    // The second copy is placed under the first, so the Destroy that follows acts on an object
    // with another prefab copy below it.
    resources.Instantiate(*prefab, {1, 2, 3}, glm::quat(1, 0, 0, 0), &go.transform());
    e.Destroy(go);
    // Destroyed objects go at the end of a frame, so one more frame is needed to exercise their
    // removal.
    e.Frame(1.0f / 60.0f);
  } catch (const engine::ContentError&) {
  }
  try {
    const nlohmann::json doc = engine::ContentJson::Parse(text, "Configs/Fuzz.json");
    Config config;
    AssetsOnly resolver(resources);
    engine::JsonReader reader("Configs/Fuzz.json", resolver);
    // The whole document is taken as the field object, without the "type" and "fields" wrapper
    // that Configs/Main.json has.
    reader.Read(doc, [&](engine::FieldVisitor& v) { config.VisitFields(v); });
  } catch (const engine::ContentError&) {
  }
  return 0;
}

/*
 * Declares the assets, components and records that the loader tests fill from JSON. Each type
 * passes its fields to the engine through a field macro or VisitFields, and RegisterTestTypes ties
 * the concrete assets, components and shapes to their names. Recorder differs from the rest in
 * that it reports through Log() what it saw while running.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// Small types the loader tests write content against.
namespace assets_test {

enum class Mood { Calm, Angry };
ENGINE_ENUM_NAMES(Mood, Calm, Angry)

struct Stats {
  std::int32_t level = 0;
  float speed = 1.0f;
  ENGINE_RECORD_FIELDS(level, speed)
};

// Base of a polymorphic record: an override calls Shape::VisitFields first, so tag is visited
// ahead of the derived type's own field.
struct Shape : engine::Record {
  std::string tag = "shape";
  void VisitFields(engine::FieldVisitor& v) override { engine::Visit(v, "tag", tag); }
};
struct Circle : Shape {
  float radius = 1.0f;
  void VisitFields(engine::FieldVisitor& v) override {
    Shape::VisitFields(v);
    engine::Visit(v, "radius", radius);
  }
};
struct Box : Shape {
  glm::vec3 size{1.0f};
  void VisitFields(engine::FieldVisitor& v) override {
    Shape::VisitFields(v);
    engine::Visit(v, "size", size);
  }
};

class TestConfig : public engine::Asset {
 public:
  float speed = 1.0f;
  std::string title;
  TestConfig* next = nullptr;
  engine::Prefab* spawn = nullptr;
  // Left out of ENGINE_FIELDS on purpose of counting: it is 1 after a load and 2 once an override
  // has run OnLoaded again.
  int loadedCalls = 0;
  void OnLoaded() override { ++loadedCalls; }
  ENGINE_FIELDS(engine::Asset, speed, title, next, spawn)
};

class OtherAsset : public engine::Asset {
 public:
  std::int32_t value = 0;
  ENGINE_FIELDS(engine::Asset, value)
};

// Has a field of every kind the loader knows.
class Probe : public engine::Component {
 public:
  bool flag = false;
  std::int32_t count = 0;
  float speed = 0.0f;
  std::string label = "default";
  glm::vec2 offset{0.0f};
  glm::vec3 size{0.0f};
  glm::vec4 tint{0.0f};
  // The glm constructor takes w first, so this is the identity rotation.
  glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
  Mood mood = Mood::Calm;
  std::vector<std::int32_t> numbers;
  std::vector<Stats> history;
  std::map<std::string, float> weights;
  std::map<Mood, std::int32_t> byMood;
  std::map<std::int32_t, std::string> names;
  Stats stats;
  // Holds whichever registered shape was created, Circle or Box, through the base type.
  std::unique_ptr<Shape> shape;
  engine::Handle<engine::GameObject> target;
  engine::Handle<engine::GameObject> home;
  Probe* buddy = nullptr;
  TestConfig* config = nullptr;
  engine::Prefab* spawn = nullptr;
  // A field added above must be named here too, since the macro knows only what it is given.
  ENGINE_FIELDS(engine::Component, flag, count, speed, label, offset, size, tint, turn, mood, numbers,
                history, weights, byMood, names, stats, shape, target, home, buddy, config, spawn)
};

// Notes its lifecycle in Log(), with the value its fields gave it at that moment.
class Recorder : public engine::Component {
 public:
  std::int32_t value = 0;
  engine::Handle<engine::GameObject> peer;
  ENGINE_FIELDS(engine::Component, value, peer)

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

std::vector<std::string>& Log();
void RegisterTestTypes();

}  // namespace assets_test

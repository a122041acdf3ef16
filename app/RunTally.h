#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class HPCharacter;
class PlayerDataComponent;
namespace Morvane {
class Bootstrap;
}

namespace patrol {

// What the run report needs to know of the run as a whole rather than of its last frame:
// how many arrests were made, which criminals the pointer led to, in turn, and what the
// weapon dealt at each blow. It looks once after every frame at a few small things, the
// officer's stack, the pointer's target and the criminal he fights, so it costs next to
// nothing and works whoever holds the stick.
class RunTally {
 public:
  RunTally() = default;
  RunTally(const RunTally&) = delete;
  RunTally& operator=(const RunTally&) = delete;
  ~RunTally();

  struct PointerTarget {
    std::string name;
    std::int32_t id = 0;
    double time = 0.0;  // game time it was first seen as the target
  };
  static constexpr std::size_t MAX_POINTER_TARGETS = 64;
  struct Blow {
    double time = 0.0;    // game time it landed
    float damage = 0.0f;  // the weapon's damage at that moment, which is what it took off
    std::string criminal;
    std::int32_t id = 0;
    float hpAfter = 0.0f;
  };
  static constexpr std::size_t MAX_BLOWS = 256;

  void Observe(engine::Engine& engine);

  // Criminals that entered the officer's stack. Each arrest adds exactly one, and a
  // delivery empties the stack all at once, so counting the growth counts the arrests.
  std::int32_t arrests() const { return arrests_; }
  // The pointer's targets in the order it took them, one entry each time it turns to
  // another criminal (the first MAX_POINTER_TARGETS of a run).
  const std::vector<PointerTarget>& pointerTargets() const { return pointerTargets_; }
  // Every blow that landed on a criminal the officer engaged (the first MAX_BLOWS of a run),
  // and how many landed in all.
  const std::vector<Blow>& blows() const { return blows_; }
  std::int32_t blowCount() const { return blowCount_; }

 private:
  void ObservePointer(const engine::Engine& engine, const Morvane::Bootstrap& boot);
  // Listens to the hit points of the criminal he fights now, and no longer to the last one.
  void ObserveFight(const Morvane::Bootstrap& boot);
  void OnBlow(float hpAfter);

  engine::Handle<engine::GameObject> officer_;
  std::int64_t carried_ = 0;
  std::int32_t arrests_ = 0;
  engine::Handle<engine::GameObject> pointerTarget_;
  std::vector<PointerTarget> pointerTargets_;
  engine::Engine* engine_ = nullptr;
  engine::Handle<PlayerDataComponent> fighter_;
  engine::Handle<HPCharacter> fought_;
  std::vector<Blow> blows_;
  std::int32_t blowCount_ = 0;
};

}  // namespace patrol

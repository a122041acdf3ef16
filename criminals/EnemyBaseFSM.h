#pragma once
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "framework/records/PartLevelType.h"
#include "framework/records/RegionType.h"
#include "framework/utils/ParticleComponent.h"
#include "fsm/FSMBehaviour.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Prefab;
}  // namespace engine
class CameraVisibleObjectComponent;
class HPCharacter;
class ItemBaseComponent;

// A criminal: it stands about in its region, runs from the officer when he comes close,
// lies stunned once beaten, follows him in handcuffs and at last walks into a cell. Each of
// those is one of its five state assets; the flight AI and the officer move it between them.
class EnemyBaseFSM : public FSMBehaviour {
 public:
  // Found in Init: the agent and hit points on the root, the first animator and visibility
  // reporter below it.
  engine::NavMeshAgent* Agent() const { return agent_.Get(); }
  engine::Animator* Animator() const { return animator_.Get(); }
  ::HPCharacter* HPCharacter() const { return hpCharacter_.Get(); }
  CameraVisibleObjectComponent* VisibleObject() const { return visibleObject_.Get(); }

  // These only ever turn on.
  bool IsArrested() const { return isArrested_; }
  void MarkArrested() { isArrested_ = true; }
  bool InPrison() const { return inPrison_; }
  void MarkInPrison() { inPrison_ = true; }

  // The bag taken in a street theft, the cuffs put on at the arrest; empty otherwise.
  engine::Handle<ItemBaseComponent> Bag;
  engine::Handle<ItemBaseComponent> Handcuffs;
  // Paid when it is jailed, and its experience; set by the factory.
  float PriceEnemy = 0.0f;
  float ExperiencePriceEnemy = 0.0f;

  ::PartLevelType PartLevelType() const { return _partLevelType; }
  RegionType RegionThisEnemy() const { return _regionThisEnemy; }

  State* Idle() const { return _idle; }
  State* Stunned() const { return _stunned; }
  State* RunAwayFromPoliceman() const { return _runAwayFromPoliceman; }
  State* RunToPrison() const { return _runToPrison; }
  State* Arrested() const { return _arrested; }
  Morvane::ParticleComponent* FXStun() const { return _fxStun.Get(); }

  void Init() override;
  // "Idle" enters the idle state whatever the current one is; other names do nothing.
  void SetStateOfType(const std::string& type) override;
  void MoveTarget(const glm::vec3& position);
  // Plays the named animator state; asking for the one that plays leaves it running.
  void StartAnimation(std::string_view name);

  void OnDestroy() override;

  // The district and region a template's criminals belong to, read from the template
  // itself (nested templates and their overrides included) without making one.
  struct Belonging {
    ::PartLevelType district = ::PartLevelType::None;
    RegionType region = RegionType::None;
    bool hasMachine = false;  // the template's root has an EnemyBaseFSM at all
  };
  static Belonging OfTemplate(const engine::Prefab& enemyTemplate);

  ENGINE_FIELDS(FSMBehaviour, _partLevelType, _regionThisEnemy, _idle, _stunned, _runAwayFromPoliceman,
                _runToPrison, _arrested, _fxStun)

 private:
  void OnStunned(bool stunned);

  ::PartLevelType _partLevelType = ::PartLevelType::None;
  RegionType _regionThisEnemy = RegionType::None;
  State* _idle = nullptr;
  State* _stunned = nullptr;
  State* _runAwayFromPoliceman = nullptr;
  State* _runToPrison = nullptr;
  State* _arrested = nullptr;
  engine::Handle<Morvane::ParticleComponent> _fxStun;

  bool isArrested_ = false;
  bool inPrison_ = false;
  engine::Handle<engine::NavMeshAgent> agent_;
  engine::Handle<engine::Animator> animator_;
  engine::Handle<::HPCharacter> hpCharacter_;
  engine::Handle<CameraVisibleObjectComponent> visibleObject_;
  bool listening_ = false;
};

#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "tutorial/TutorialStep.h"

class EnemyBaseFSM;
namespace engine {
class Engine;
}

namespace Snippets::Tutorial {

// Catch a first criminal: one of Getto1's, standing still and felled by the first blow.
class AttackEnemyStep : public TutorialStep {
 public:
  static constexpr float DELAY_SET_UP = 1.0f;
  // It keeps below the officer's pace afterwards, so he can lead it away.
  static constexpr float SPEED_BELOW_OFFICER = 0.2f;
  // Seconds after the catch before it walks again.
  static constexpr float DELAY_WALK_AGAIN = 1.0f;

  void OnBegin() override;
  void OnUpdate() override {}
  void OnComplete() override;

  EnemyBaseFSM* Enemy() const { return _enemy.Get(); }

 private:
  engine::Routine SetUp(engine::Engine& engine);
  engine::Routine SetSpeed(float delay, float speed);
  void StartSetSpeed(float delay, float speed);
  void OnStunned(bool stunned);

  engine::Handle<EnemyBaseFSM> _enemy;
  float _lastSpeedEnemy = 0.0f;
};

}  // namespace Snippets::Tutorial

/*
 * The criminal's state machine, with the small services its states call to move and animate. Init
 * looks up the components once and keeps them as handles, subscribes to the stun event and enters
 * idle. Afterwards a stun report moves the machine into the stunned state, and OnDestroy takes the
 * subscription back. OfTemplate stands apart and reads district and region from a prefab without
 * creating a criminal.
 */
#include "criminals/EnemyBaseFSM.h"

#include <typeindex>

#include "cameras/CameraVisibleObjectComponent.h"
#include "criminals/HPCharacter.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/utils/TemplateFields.h"

void EnemyBaseFSM::Init() {
  agent_ = GetComponent<engine::NavMeshAgent>();
  animator_ = gameObject().GetComponentInChildren<engine::Animator>();
  hpCharacter_ = GetComponent<::HPCharacter>();
  visibleObject_ = gameObject().GetComponentInChildren<CameraVisibleObjectComponent>();
  // listening_ keeps a repeated Init from subscribing twice. The leading :: is needed because the
  // member function HPCharacter hides the type of the same name inside the class.
  if (::HPCharacter* hp = hpCharacter_.Get(); hp && !listening_) {
    hp->StunnedEvent.Subscribe(this, &EnemyBaseFSM::OnStunned);
    listening_ = true;
  }
  // Entered last, so the idle state finds the components above already looked up.
  EditState(_idle);
}

void EnemyBaseFSM::OnStunned(bool stunned) {
  // The end of a stun is ignored here, so this handler does not take the machine out of the
  // stunned state.
  if (!stunned) return;
  // Already lying there: a second report must not save the zero speed as the one to restore.
  if (IsInStateOf(_stunned)) return;
  EditState(_stunned);
}

void EnemyBaseFSM::SetStateOfType(const std::string& type) {
  // "Idle" is the one name understood; other names leave the current state as it is.
  if (type == "Idle") EditState(_idle);
}

void EnemyBaseFSM::MoveTarget(const glm::vec3& position) {
  if (engine::NavMeshAgent* agent = Agent()) agent->SetDestination(position);
}

void EnemyBaseFSM::StartAnimation(std::string_view name) {
  if (engine::Animator* animator = Animator()) animator->Play(name);
}

void EnemyBaseFSM::OnDestroy() {
  // The hit points may outlive the machine when a component is removed on its own.
  if (::HPCharacter* hp = hpCharacter_.Get(); hp && listening_)
    hp->StunnedEvent.Unsubscribe(this, &EnemyBaseFSM::OnStunned);
  listening_ = false;
  FSMBehaviour::OnDestroy();
}

EnemyBaseFSM::Belonging EnemyBaseFSM::OfTemplate(const engine::Prefab& enemyTemplate) {
  // A bare local object that only receives the field values and is never put through Init. If the
  // template yields no machine, district and region keep this object's defaults, so callers need
  // to look at hasMachine first.
  EnemyBaseFSM probe;
  Belonging b;
  b.hasMachine = Morvane::ReadTemplateRootFields(enemyTemplate, std::type_index(typeid(EnemyBaseFSM)),
                                                 {"_partLevelType", "_regionThisEnemy"},
                                                 [&](engine::FieldVisitor& v) { probe.VisitFields(v); });
  b.district = probe._partLevelType;
  b.region = probe._regionThisEnemy;
  return b;
}

/*
 * Runs a bag theft from set-up to getaway. OnEnter poses the thief and the passer-by and gives the
 * thief the bag they struggle over; OnUpdate then waits until the officer is close and the scene
 * is in view, and starts the Snatch routine once. Snatch swaps the bags, sends the thief running
 * and idles him on arrival, while OnExit stops whatever is still running. The steps share handles
 * that are read again at each use, since the objects behind them can disappear between frames.
 */
#include "events/StealsBagEventLevelState.h"

#include <exception>

#include <glm/geometric.hpp>

#include "cameras/CameraVisibleObjectComponent.h"
#include "criminals/EnemyBaseFSM.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "events/EventPlacement.h"
#include "events/StealsBagFSM.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "player/PlayerDataComponent.h"
#include "player/items/ItemBaseComponent.h"
#include "player/items/ItemFactory.h"

namespace {

// The first animator below `root` whose objects are switched on themselves, whether or not
// `root` is: the passer-by's is looked up while she still waits hidden.
engine::Animator* FirstOwnActiveAnimator(engine::GameObject& root) {
  // Depth first, and the root's own animator is not considered. A child that is switched off hides
  // its whole subtree from the search.
  for (engine::Transform* child : root.transform().children()) {
    engine::GameObject& go = child->gameObject();
    if (!go.activeSelf()) continue;
    if (auto* animator = go.GetComponent<engine::Animator>()) return animator;
    if (auto* animator = FirstOwnActiveAnimator(go)) return animator;
  }
  return nullptr;
}

ItemFactory* Items(const State& state) {
  return state.GameConfig() ? state.GameConfig()->ItemFactory() : nullptr;
}

}  // namespace

void StealsBagEventLevelState::OnEnter() {
  _eventFSM = GetFSM<StealsBagFSM>();
  StealsBagFSM* event = _eventFSM.Get();
  if (!event) return;
  if (GameData())
    if (PlayerDataComponent* officer = GameData()->PlayerData.Get()) _player = officer->PlayerFSM();
  auto* thief = event->RegisterCharacters.empty()
                    ? nullptr
                    : dynamic_cast<EnemyBaseFSM*>(event->RegisterCharacters.front().Get());
  // Without a thief the first frame finishes the event.
  if (!thief || !EventLevelBehaviourFSM::CanTakePart(thief)) return;
  // Set only after the checks above, because OnUpdate takes an empty handle as the signal to
  // finish the event.
  _enemy = thief;
  try {
    if (engine::GameObject* point = event->PointEnemy()) PlaceOnMarker(*thief, *point);
    thief->StartAnimation("ThiefBag_Edit");
    if (engine::GameObject* girl = event->Girl()) {
      _girlAnimator = FirstOwnActiveAnimator(*girl);
      girl->SetActive(true);
      if (engine::GameObject* point = event->PointGirl()) {
        girl->transform().SetPosition(point->transform().position());
        girl->transform().SetRotation(point->transform().rotation());
      }
    }
    // Kept in a handle so that either Snatch or OnExit can remove it, whichever comes first.
    if (ItemFactory* items = Items(*this))
      _instanceBagGirl = &items->Get(ItemType::BagGirl, thief->gameObject());
  } catch (const std::exception& e) {
    // A standard exception while placing, animating or equipping ends this one event instead of
    // escaping from OnEnter.
    engine::log::Debug("bag theft '{}' could not start: {}", event->gameObject().GetName(), e.what());
    event->FinishEvent();
  }
}

void StealsBagEventLevelState::OnUpdate() {
  StealsBagFSM* event = _eventFSM.Get();
  if (!event) return;
  EnemyBaseFSM* thief = _enemy.Get();
  // Tested before _isStartEvent, so losing the thief finishes the event even in the middle of his
  // run.
  if (!thief) {
    event->FinishEvent();
    return;
  }
  if (_isStartEvent) return;
  const CameraVisibleObjectComponent* visible = event->VisibleObject.Get();
  const PlayerFSM* officer = _player.Get();
  if (!visible || !visible->IsVisible() || !officer || !GameConfig()) return;
  // With a safe zone of 10, for example, the snatch starts at a distance of 15 or less, provided
  // the scene is visible.
  const float reach = GameConfig()->SafeZoneForEnemy() + SNATCH_DISTANCE_BEYOND_SAFE_ZONE;
  if (glm::distance(officer->transform().position(), thief->transform().position()) > reach) return;
  AnimEnumerator = event->StartRoutine(Snatch());
  _isStartEvent = true;
}

engine::Routine StealsBagEventLevelState::Snatch() {
  StealsBagFSM* event = _eventFSM.Get();
  EnemyBaseFSM* thief = _enemy.Get();
  if (!event || !thief) co_return;
  // The struggle bag goes and its handle is cleared, so OnExit finds nothing left to destroy. From
  // here on the thief holds a different item, BagEnemy, through his own Bag handle.
  if (ItemBaseComponent* bag = _instanceBagGirl.Get()) bag->engine().Destroy(bag->gameObject());
  _instanceBagGirl = nullptr;
  // He carries one stolen bag at a time: the one from an earlier theft would stay on him
  // after the arrest, which takes only the bag he is known to carry.
  if (ItemBaseComponent* old = thief->Bag.Get()) old->engine().Destroy(old->gameObject());
  if (ItemFactory* items = Items(*this)) thief->Bag = &items->Get(ItemType::BagEnemy, thief->gameObject());

  engine::GameObject* runPoint = event->PointMoveEnemy();
  if (runPoint) thief->MoveTarget(runPoint->transform().position());
  thief->StartAnimation("Run");

  if (engine::Animator* animator = _girlAnimator.Get()) animator->Play("Crying");
  if (engine::GameObject* tears = event->FXTears()) tears->SetActive(true);
  if (engine::GameObject* girl = event->Girl())
    if (const engine::Camera* camera = engine::Camera::Main(girl->scene()))
      engine::tween::LookAtY(girl->transform(), camera->transform().position(), GIRL_TURN_TIME);

  while (true) {
    // Fetched anew on each pass, as he may have been destroyed while the routine waited for the
    // next frame.
    thief = _enemy.Get();
    if (!thief) co_return;
    // Without a run point there is nowhere to go, so he turns idle at once.
    if (!runPoint ||
        glm::distance(thief->transform().position(), runPoint->transform().position()) <= ARRIVE_DISTANCE)
      break;
    co_await engine::NextFrame{};
    runPoint = event->PointMoveEnemy();
  }
  if (thief->Idle()) thief->SetState(thief->Idle());
}

// Only the struggle bag is cleaned up here; a bag already snatched stays with the thief in
// thief->Bag.
void StealsBagEventLevelState::OnExit() {
  if (StealsBagFSM* event = _eventFSM.Get(); event && AnimEnumerator.Running())
    event->StopRoutine(AnimEnumerator);
  // Ended before the snatch: the passer-by's bag is not his to keep.
  if (ItemBaseComponent* bag = _instanceBagGirl.Get()) bag->engine().Destroy(bag->gameObject());
  _instanceBagGirl = nullptr;
}

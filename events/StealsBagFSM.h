#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "events/EventLevelBehaviourFSM.h"

// A criminal snatching a passer-by's bag. The passer-by is part of the template; after the
// event she stays where she is, crying, until the camera has lost her.
class StealsBagFSM : public EventLevelBehaviourFSM {
 public:
  engine::GameObject* Girl() const { return _girl.Get(); }
  engine::GameObject* FXTears() const { return _fxTears.Get(); }
  engine::GameObject* PointEnemy() const { return _pointEnemy.Get(); }
  engine::GameObject* PointGirl() const { return _pointGirl.Get(); }
  engine::GameObject* PointMoveEnemy() const { return _pointMoveEnemy.Get(); }

  // Lets the passer-by go on her own: she leaves the world once the camera stops seeing her.
  void FinishEventInternal() override;

  // Heard from the passer-by's visibility reporter once she is on her own: the first
  // report that she is out of view takes her away; one that she is seen changes nothing.
  static void GirlOnVisibleObject(bool visible, engine::GameObject& reporter);

  ENGINE_FIELDS(EventLevelBehaviourFSM, _girl, _fxTears, _pointEnemy, _pointGirl, _pointMoveEnemy)

 private:
  engine::Handle<engine::GameObject> _girl;
  engine::Handle<engine::GameObject> _fxTears;
  engine::Handle<engine::GameObject> _pointEnemy;
  engine::Handle<engine::GameObject> _pointGirl;
  engine::Handle<engine::GameObject> _pointMoveEnemy;
};

#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "fsm/State.h"
#include "player/items/ItemType.h"

class EventLevelBehaviourFSM;
class ItemBaseComponent;
class PointEventLevelComponent;

// The start state of the events where criminals stand about doing one thing with one prop
// (smoking a cigar, spraying a can): every criminal of the event goes to the template's
// marker, plays the animation and gets the prop in his hand. The props go with the state.
class AnimEventLevelState : public State {
 public:
  const std::string& NameAnim() const { return _nameAnim; }
  ::ItemType ItemType() const { return _itemType; }
  // The last prop made.
  ItemBaseComponent* ItemInstance() const { return _itemInstance.Get(); }

  void OnEnter() override;
  void OnExit() override;

  ENGINE_FIELDS(State, _nameAnim, _itemType)

 private:
  std::string _nameAnim;
  ::ItemType _itemType = ::ItemType::None;
  engine::Handle<PointEventLevelComponent> _point;
  engine::Handle<EventLevelBehaviourFSM> _eventFSM;
  engine::Handle<ItemBaseComponent> _itemInstance;
  // Every prop made, so none outlives the event in a criminal's hand.
  std::vector<engine::Handle<ItemBaseComponent>> items_;
};

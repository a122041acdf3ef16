#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIText.h"
#include "fsm/FSMBehaviour.h"

// The criminals the officer leads away, in the order he arrested them, up to his capacity.
// It is a list, not a pile: each prisoner walks after him on its own. A label over his head
// reads "MAX" while there is no more room.
class StackCharacterComponent : public engine::Component {
 public:
  const std::vector<engine::Handle<FSMBehaviour>>& Items() const { return _items; }
  std::int32_t MaxItemInStack() const { return _maxItemInStack; }
  // The label over his head; none when the template wires none.
  const engine::UIText* InfoStack() const { return _infoStack.Get(); }

  bool CheckThereIsPlaceInStack() const;
  // Appends when there is room and the item is not carried yet.
  void AddItem(FSMBehaviour* item);
  void RemoveItem(FSMBehaviour* item);
  void ClearStack();
  void UpdateMaxItemInStack(std::int32_t value);
  void AddPlaceInStack(std::int32_t value);
  // "MAX" while full, empty otherwise.
  void UpdateUIStack();

  static constexpr const char* FULL_STACK_TEXT = "MAX";

  ENGINE_FIELDS(engine::Component, _maxItemInStack, _infoStack)

 private:
  std::vector<engine::Handle<FSMBehaviour>> _items;
  std::int32_t _maxItemInStack = 1;
  engine::Handle<engine::UIText> _infoStack;
};

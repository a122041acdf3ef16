/*
 * Holds the prisoners as a list of handles next to a capacity. Changes to either end in
 * UpdateUIStack, so the label follows both. Lowering the capacity drops nobody; it only blocks
 * further additions.
 */
#include "player/StackCharacterComponent.h"

#include <algorithm>

bool StackCharacterComponent::CheckThereIsPlaceInStack() const {
  // With a capacity of 2, the second item makes it full; a capacity of 0 or less is full from the
  // start.
  return static_cast<std::int32_t>(_items.size()) < _maxItemInStack;
}

void StackCharacterComponent::AddItem(FSMBehaviour* item) {
  if (!item) return UpdateUIStack();
  const bool carried = std::find(_items.begin(), _items.end(), item) != _items.end();
  // A refused item is dropped silently, so callers that care ask for room first.
  if (CheckThereIsPlaceInStack() && !carried) _items.emplace_back(item);
  UpdateUIStack();
}

void StackCharacterComponent::RemoveItem(FSMBehaviour* item) {
  if (!_items.empty()) {
    auto it = std::find(_items.begin(), _items.end(), item);
    if (it != _items.end()) _items.erase(it);
  }
  UpdateUIStack();
}

void StackCharacterComponent::ClearStack() {
  if (!_items.empty()) _items.clear();
  UpdateUIStack();
}

void StackCharacterComponent::UpdateMaxItemInStack(std::int32_t value) {
  _maxItemInStack = value;
  UpdateUIStack();
}

void StackCharacterComponent::AddPlaceInStack(std::int32_t value) {
  _maxItemInStack += value;
  UpdateUIStack();
}

void StackCharacterComponent::UpdateUIStack() {
  if (engine::UIText* label = _infoStack.Get())
    label->SetText(CheckThereIsPlaceInStack() ? "" : FULL_STACK_TEXT);
}

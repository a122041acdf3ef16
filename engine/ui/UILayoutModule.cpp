/*
 * Keeps the list of enabled canvases and runs the layout over them twice a frame, on input and
 * after the cameras. The second pass either only lays out or, with draw items kept, does a
 * visiting walk that lays out and collects in one go. Edits raise a counter that the walk compares
 * to decide whether a canvas needs re-anchoring.
 */
#include "engine/ui/UILayoutModule.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/Cameras.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UITree.h"

namespace engine {

UILayoutModule::UILayoutModule(Engine& engine) : EngineModule(engine) {
  engine.Module<Cameras>();
}

void UILayoutModule::Add(Canvas& c) {
  if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
  NoteEdit();
}

void UILayoutModule::Remove(Canvas& c) {
  std::erase(canvases_, &c);
  NoteEdit();
}

namespace {
// Each list sits behind its own unique_ptr, so a nested walk that grows the outer vector does not
// move a list an outer walk still refers to.
std::vector<UITree::RootCanvas>& ListAt(std::vector<std::unique_ptr<std::vector<UITree::RootCanvas>>>& lists,
                                        std::size_t depth) {
  while (lists.size() <= depth) lists.push_back(std::make_unique<std::vector<UITree::RootCanvas>>());
  return *lists[depth];
}
}  // namespace

UILayoutModule::RootsBorrow::RootsBorrow(UILayoutModule& m)
    : module_(m), list_(ListAt(m.rootLists_, m.walks_)) {
  // The list was picked with the old count: the first walk gets list 0, one nested in it list 1.
  // Borrows must therefore end in reverse order.
  ++module_.walks_;
}

void UILayoutModule::Refresh() {
  if (canvases_.empty()) return;
  UITree::LayOut(engine(), UITree::ScreenSize(engine()), Camera::Main(engine().scene()));
}

void UILayoutModule::SetKeepDrawItems(bool on) {
  keepDrawItems_ = on;
  if (!on) drawItems_ = {};
}

void UILayoutModule::OnCameras() {
  if (!keepDrawItems_) {
    Refresh();
    return;
  }
  // Cleared before the early return, so removing the last canvas also empties what is drawn.
  drawItems_.clear();
  if (canvases_.empty()) return;
  UITree::Walk(engine(), UITree::ScreenSize(engine()), Camera::Main(engine().scene()),
               [this](const UINode& node) { UIDrawList::Add(node, drawItems_); });
}

}  // namespace engine

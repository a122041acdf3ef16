#include "engine/ui/UILayoutModule.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITree.h"

namespace engine {

void UILayoutModule::Add(Canvas& c) {
  if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
}

void UILayoutModule::Remove(Canvas& c) {
  std::erase(canvases_, &c);
}

void UILayoutModule::Refresh() {
  if (canvases_.empty()) return;
  UITree::Walk(engine(), UITree::ScreenSize(engine()), Camera::Main(engine().scene()), {});
}

}  // namespace engine

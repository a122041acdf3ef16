/*
 * Takes part in layout while enabled, and works out the scale and root rectangle that fit the
 * canvas to a screen. It also caches whether it is a root and compares stamps to tell whether an
 * earlier layout still holds.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILayoutModule.h"

namespace engine {

void Canvas::Awake() {
  engine().Module<UILayoutModule>();
  engine().Module<UIEventSystem>();
}

void Canvas::OnEnable() {
  engine().Module<UILayoutModule>().Add(*this);
}
void Canvas::OnDisable() {
  engine().Module<UILayoutModule>().Remove(*this);
}

float Canvas::ScaleFactor(glm::vec2 screen) const {
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
    return 1.0f;
  // Blending in log space makes "half width, half height" a true middle between the two.
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Twice the width and half the height at match 0.5 give logs 1 and -1, so the scale is 1; a
  // plain average would give 1.25.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

UIRectArea Canvas::RootRect(glm::vec2 screen) const {
  // The rectangle is centred on zero: a 1920 x 1080 screen at scale 2 gives size 960 x 540 from
  // (-480, -270).
  const glm::vec2 size = IsWorldSpace() ? referenceResolution : screen / ScaleFactor(screen);
  return {-size * 0.5f, size};
}

bool Canvas::IsRoot() const {
  const std::uint64_t now = scene().hierarchyVersion();
  if (rootCheckedAt_ != now) {
    const Transform* parent = transform().parent();
    // The search starts at the parent, so the canvas does not find itself.
    root_ = !parent || !parent->gameObject().GetComponentInParent<Canvas>();
    rootCheckedAt_ = now;
  }
  return root_;
}

bool Canvas::IsLaidOutFor(const LayoutStamp& s) const {
  // The rectangle bit for bit: the layout's results are compared that way downstream.
  return hasLaidOut_ && laidOut_.hierarchy == s.hierarchy && laidOut_.activity == s.activity &&
         laidOut_.edits == s.edits && std::memcmp(&laidOut_.rect, &s.rect, sizeof s.rect) == 0;
}

}  // namespace engine

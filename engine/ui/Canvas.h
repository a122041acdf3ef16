#pragma once
#include <cstdint>
#include <cstring>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

enum class RenderMode { ScreenSpace, WorldSpace };
ENGINE_ENUM_NAMES(RenderMode, ScreenSpace, WorldSpace)

// The root of a tree of UI objects.
// Screen space: drawn over the 3D picture. The layout drives this object's Transform so
// that one canvas unit is one reference pixel scaled to the screen, and world positions
// below it are screen pixels (bottom-left origin, y up). The scale follows the screen's
// width (matchWidthOrHeight 0) or height (1), or a geometric blend in between.
// World space: a flat panel in the 3D world that follows its Transform (a timer ring over
// the officer's head); its rectangle is referenceResolution canvas units, and worldSize
// (metres, when non-zero) sets the Transform's scale so the panel spans exactly that.
// faceCamera turns it towards the main camera each frame.
// A canvas inside another canvas counts as a plain UI object of the outer one.
class Canvas final : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpace;
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.0f;
  int sortingOrder = 0;  // higher draws later, on top
  glm::vec2 worldSize{0.0f, 0.0f};
  bool faceCamera = false;
  ENGINE_FIELDS(Component, renderMode, referenceResolution, matchWidthOrHeight, sortingOrder, worldSize,
                faceCamera)

  // Makes sure the layout and pointer modules run for this engine.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Screen pixels per canvas unit (screen space).
  float ScaleFactor(glm::vec2 screen) const;
  // The canvas rectangle in its own space (centred on its Transform).
  UIRectArea RootRect(glm::vec2 screen) const;
  bool IsWorldSpace() const { return renderMode == RenderMode::WorldSpace; }
  // True unless another canvas encloses this one.
  bool IsRoot() const;

  // What the layout's last pass over this canvas's objects saw; a pass that sees the same
  // finds every object where it already is, and leaves them.
  struct LayoutStamp {
    std::uint64_t hierarchy = 0;
    std::uint64_t activity = 0;
    std::uint64_t edits = 0;
    UIRectArea rect;
  };
  bool IsLaidOutFor(const LayoutStamp& s) const;
  void SetLaidOutFor(const LayoutStamp& s) {
    laidOut_ = s;
    hasLaidOut_ = true;
  }

  // What the canvas was last placed for: its own settings, the screen, the view it faces,
  // where its parent stands and its own local pose as placed. Placing it again for the same
  // changes nothing, and most canvases stand still most frames.
  // Compared bit for bit, as a whole: every field is four bytes but the first.
  struct PlaceStamp {
    const void* parent = nullptr;
    std::uint32_t parentVersion = 0;
    std::uint32_t mode = 0;
    std::uint32_t face = 0;
    glm::vec2 reference{0.0f};
    float match = 0.0f;
    glm::vec2 worldSize{0.0f};
    glm::vec2 screen{0.0f};
    glm::quat view{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{0.0f};
    bool operator==(const PlaceStamp& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
  };
  static_assert(sizeof(PlaceStamp) == 8 + 24 * 4, "a stamp has no padding to compare");
  bool IsPlacedFor(const PlaceStamp& s) const { return hasPlaced_ && placed_ == s; }
  void SetPlacedFor(const PlaceStamp& s) {
    placed_ = s;
    hasPlaced_ = true;
  }

 private:
  // The layout asks every frame; the answer holds while the hierarchy stays as it is.
  mutable std::uint64_t rootCheckedAt_ = 0;
  mutable bool root_ = true;
  LayoutStamp laidOut_;
  bool hasLaidOut_ = false;
  PlaceStamp placed_;
  bool hasPlaced_ = false;
};

}  // namespace engine

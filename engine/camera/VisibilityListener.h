#pragma once

namespace engine {

// A component that wants to hear when a renderer on its object comes into view of any
// enabled camera or leaves the view of all of them. Implement it beside Component:
//   class Seen : public Component, public VisibilityListener { ... };
// The calls come in the camera phase of the frame, after the cameras moved, once per
// change; they reach every live component of the object that implements this, enabled
// or not.
class VisibilityListener {
 public:
  virtual ~VisibilityListener() = default;
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
};

}  // namespace engine

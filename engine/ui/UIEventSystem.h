#pragma once
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/EngineModule.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

class GameObject;
class UISelectable;

// Pointers (mouse, fingers, a test or the autopilot) meeting the UI. The desktop client
// calls PointerDown/Move/Up as its events arrive, in screen pixels with the origin at the
// bottom-left, y up (flip SDL's y: height - y), and hands a press to the floating joystick
// only when PointerDown returns false. Widgets are hit front to back: canvases by drawing
// order, then later siblings before earlier ones, children before their parent. The
// topmost hit stops the pointer; the press goes to the nearest button or slider at or
// above it. A click is a press and a release on the same widget. Events are handled at
// once, between frames as they come in.
//
// A pad (or the keys) works the same widgets through a focus: the buttons a press at their
// middle would reach (so nothing covering them, a backdrop or a panel, lets the focus
// through), with navigation on, in reading order. MoveFocus steps through them, Submit
// clicks the focused one; the focus is shown from the first pad input until the next
// pointer press. Back is the pad's Start and the Esc key: the game decides what it means.
class UIEventSystem final : public EngineModule {
 public:
  explicit UIEventSystem(Engine& engine) : EngineModule(engine) {}

  // True when the press landed on UI (whether or not a widget reacted).
  bool PointerDown(int pointerId, glm::vec2 position);
  void PointerMove(int pointerId, glm::vec2 position);
  void PointerUp(int pointerId, glm::vec2 position);
  // Lets go of every pointer without clicking (focus lost, scene change).
  void CancelPointers();

  bool IsPointerOverUI(glm::vec2 position);
  // The pointer is held after a press that landed on UI.
  bool IsPointerOverUI(int pointerId) const;

  // Steps the focus `step` buttons on in reading order (wrapping round); from no focus, the
  // first step lands on the first button.
  void MoveFocus(int step);
  // Clicks the focused button, focusing the first one when none is; whether one was clicked.
  bool Submit();
  // The focused button as things stand now (none when no button can take the focus).
  UISelectable* Focused();
  bool FocusShown() const { return focusShown_; }
  // A pad is in use: the focus is drawn from now on (Start opening a screen shows at once
  // what A would press).
  void ShowFocus();
  void HideFocus();
  // Raised by Back.
  Event<> BackPressed;
  void Back() { BackPressed.Raise(); }

  // The focus follows the screens that open and close: a button that left is replaced by the
  // first one there is.
  void OnInput() override;

  struct Hit {
    GameObject* object = nullptr;    // the topmost UI object under the point
    UISelectable* target = nullptr;  // the widget a press there would go to
    bool interactable = false;       // target and the CanvasGroups above it allow it
  };
  Hit HitTest(glm::vec2 position);

  void OnSceneUnloading() override { CancelPointers(); }

 private:
  struct Candidate {
    GameObject* object;
    UIQuad quad;
  };
  struct Selectable {
    UIQuad quad;
    bool interactable;
  };
  struct Scan {
    std::vector<Candidate> candidates;  // drawing order
    std::map<const GameObject*, Selectable> selectables;
  };
  struct Pointer {
    Handle<UISelectable> pressed;
    bool overUI = false;
  };

  Scan ScanUI();
  // The buttons the focus can take, in reading order.
  std::vector<UISelectable*> Focusable(const Scan& scan) const;
  void SetFocus(UISelectable* s);
  Hit TopHit(const Scan& scan, glm::vec2 position) const;
  void Release(Pointer& p, int pointerId, glm::vec2 position, const Scan* scan, bool click);

  std::map<int, Pointer> pointers_;
  Handle<UISelectable> focus_;
  bool focusShown_ = false;
};

}  // namespace engine

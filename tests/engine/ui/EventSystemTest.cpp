/*
 * Feeds presses, moves and releases at screen positions into UIEventSystem and checks which button
 * or slider responds. A press picks the topmost target and binds it to the pointer's id; later
 * moves and the release with that id go to the same target, wherever the pointer is by then.
 * Buttons count their clicks through onClick into local integers, which the tests compare.
 * ClickButton starts from a name instead of a position, yet is held to the same rules about
 * covered and disabled buttons.
 */
#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickButton.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"

namespace {

class Pointers : public UITestScene {
 protected:
  engine::UIEventSystem& events() { return engine.Module<engine::UIEventSystem>(); }

  // The counter is captured as a pointer, so it must outlive the last click on the button. The
  // image keeps its default raycast setting and the button is still hit, whereas a bare image with
  // that default lets points through.
  engine::UIButton& MakeButton(const std::string& name, engine::Transform& parent, glm::vec2 position,
                               glm::vec2 size, int* clicks) {
    auto& go = MakeBox(name, parent, position, size);
    go.AddComponent<engine::UIImage>();
    auto& b = go.AddComponent<engine::UIButton>();
    b.onClick.Subscribe([clicks] { ++*clicks; });
    return b;
  }

  // Both halves use pointer 0 and the same position, since a click needs a press and a release
  // that belong together. No frame runs between them.
  void Tap(glm::vec2 p) {
    events().PointerDown(0, p);
    events().PointerUp(0, p);
  }

  // The middle of a 1080 by 1920 screen with y counting upwards. Canvas units equal pixels here,
  // so a widget's offset from the middle can be added to this point directly.
  const glm::vec2 centre{540, 960};
};

TEST_F(Pointers, AClickReachesOnlyTheTopmostButtonOnce) {
  auto& hud = MakeCanvas("HUD");
  int under = 0, over = 0, popup = 0;
  MakeButton("Under", hud.transform(), {0, 0}, {300, 300}, &under);
  // Under covers x from 390 to 690 and Over from 490 to 790. The centre at 540 lies in both, while
  // 420, used further down, lies only in Under.
  MakeButton("Over", hud.transform(), {100, 0}, {300, 300}, &over);  // a later sibling lies on top
  Tap(centre);
  EXPECT_EQ(under, 0);
  EXPECT_EQ(over, 1);

  Tap(centre + glm::vec2(-120, 0));  // only the lower one is there
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 1);

  // A canvas that sorts higher wins even though it was made first.
  auto& top = MakeCanvas("Popup", 10);
  MakeButton("Popup button", top.transform(), {0, 0}, {1000, 1000}, &popup);
  // As first sibling the popup would lie at the bottom if the hierarchy decided, so only its
  // sorting order can bring it the click.
  top.transform().SetSiblingIndex(0);
  Tap(centre);
  EXPECT_EQ(popup, 1);
  EXPECT_EQ(over, 1);
}

TEST_F(Pointers, AClickNeedsTheReleaseOnTheSameButton) {
  auto& hud = MakeCanvas("HUD");
  int a = 0, b = 0;
  auto& first = MakeButton("A", hud.transform(), {-300, 0}, {200, 200}, &a);
  MakeButton("B", hud.transform(), {300, 0}, {200, 200}, &b);

  events().PointerDown(0, centre + glm::vec2(-300, 0));
  EXPECT_TRUE(first.IsPressed());
  events().PointerMove(0, centre + glm::vec2(300, 0));
  events().PointerUp(0, centre + glm::vec2(300, 0));
  EXPECT_FALSE(first.IsPressed());
  // Neither button may fire: A lost the release, and B never had the press.
  EXPECT_EQ(a + b, 0);

  events().PointerDown(0, centre + glm::vec2(-300, 0));
  events().PointerMove(0, centre + glm::vec2(300, 0));  // wander off and come back
  // The release is 10 units off the press point but still inside A. Leaving the button in between
  // does not cancel the press, because only the place of release counts.
  events().PointerUp(0, centre + glm::vec2(-290, 10));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

TEST_F(Pointers, APressOnAButtonsLabelIsThePress) {
  auto& hud = MakeCanvas("HUD");
  int clicks = 0;
  auto& button = MakeButton("Next", hud.transform(), {0, 0}, {400, 150}, &clicks);
  auto& label = MakeBox("Label", button.transform(), {0, 0}, {400, 150}).AddComponent<engine::UIText>();
  // As a raycast target the label covers the whole button and takes the hit, so the click has to
  // be passed up from the label to its parent.
  label.SetRaycastTarget(true);
  Tap(centre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, GreyedOutButtonsStopPointersButDoNotClick) {
  auto& hud = MakeCanvas("HUD");
  int clicks = 0;
  auto& button = MakeButton("Buy", hud.transform(), {0, 0}, {300, 300}, &clicks);
  button.SetInteractable(false);
  // True means the press landed on UI, so a disabled button still keeps it from whatever lies
  // behind.
  EXPECT_TRUE(events().PointerDown(0, centre));
  events().PointerUp(0, centre);
  EXPECT_EQ(clicks, 0);

  button.SetInteractable(true);
  auto& group = button.gameObject().AddComponent<engine::CanvasGroup>();
  // The button itself is interactable again, so the group alone now prevents the click; both have
  // to allow it.
  group.interactable = false;
  Tap(centre);
  EXPECT_EQ(clicks, 0);
  group.interactable = true;
  Tap(centre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, ReportWhetherAPointIsOverUI) {
  auto& hud = MakeCanvas("HUD");
  int clicks = 0;
  auto& button = MakeButton("Settings", hud.transform(), {0, 600}, {200, 200}, &clicks);
  auto& backdrop =
      MakeBox("Backdrop", hud.transform(), {0, -600}, {600, 300}).AddComponent<engine::UIImage>();
  auto& label = MakeBox("Money", hud.transform(), {0, 0}, {600, 300}).AddComponent<engine::UIText>();
  label.SetText("120");

  struct Case {
    glm::vec2 point;
    bool over;
  };
  EXPECT_TRUE(events().IsPointerOverUI(centre + glm::vec2(0, 600)));
  EXPECT_FALSE(events().IsPointerOverUI(centre));  // decorative text
  // The point is inside Backdrop, but an image does not catch pointers until
  // SetRaycastTarget(true) is called.
  EXPECT_FALSE(events().IsPointerOverUI(centre + glm::vec2(0, -600)));
  backdrop.SetRaycastTarget(true);
  EXPECT_TRUE(events().IsPointerOverUI(centre + glm::vec2(0, -600)));
  // With blocksRaycasts off, the point that hit this button above now passes through it.
  button.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
  EXPECT_FALSE(events().IsPointerOverUI(centre + glm::vec2(0, 600)));

  // A press that landed on UI is remembered for its pointer until released.
  EXPECT_TRUE(events().PointerDown(3, centre + glm::vec2(0, -600)));
  // Given an id instead of a point, the call tells where that pointer's press landed. Pointer 4
  // pressed on the decorative text, so it answers false.
  EXPECT_TRUE(events().IsPointerOverUI(3));
  EXPECT_FALSE(events().PointerDown(4, centre));
  EXPECT_FALSE(events().IsPointerOverUI(4));
  // The release happens away from the backdrop and still clears the record for pointer 3.
  events().PointerUp(3, centre);
  EXPECT_FALSE(events().IsPointerOverUI(3));
}

TEST_F(Pointers, DraggingASliderSetsTheValueUnderThePointer) {
  auto& hud = MakeCanvas("HUD");
  auto& go = MakeBox("Volume", hud.transform(), {0, 0}, {400, 40});  // x from 340 to 740
  auto& slider = go.AddComponent<engine::UISlider>();
  slider.SetMaxValue(8);
  std::vector<float> heard;
  slider.onValueChanged.Subscribe([&](float v) { heard.push_back(v); });

  // The value is the fraction along the bar times the maximum: (440 - 340) / 400 * 8 = 2. A press
  // alone sets it, with no move needed.
  events().PointerDown(1, {440, 960});
  EXPECT_FLOAT_EQ(slider.value(), 2.0f);
  events().PointerMove(1, {640, 1200});  // off the bar vertically still drags
  EXPECT_FLOAT_EQ(slider.value(), 6.0f);
  // Far beyond the right end, the fraction is held at 1 and the value at 8.
  events().PointerMove(1, {2000, 960});
  EXPECT_FLOAT_EQ(slider.value(), 8.0f);
  events().PointerUp(1, {2000, 960});
  events().PointerMove(1, {340, 960});  // released: no more dragging
  EXPECT_FLOAT_EQ(slider.value(), 8.0f);

  slider.SetWholeNumbers(true);
  slider.SetDirection(engine::SliderDirection::RightToLeft);
  // Counted from the right, (740 - 351) / 400 * 8 = 7.78, which rounds to 8. The slider already
  // stood at 8, so subscribers hear nothing, and the list below holds a single 8.
  events().PointerDown(1, {351, 960});
  EXPECT_FLOAT_EQ(slider.value(), 8.0f);  // 0.9725 of the way from the right, rounded
  // (740 - 690) / 400 * 8 = 1.
  events().PointerMove(1, {690, 960});
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
  events().PointerUp(1, {690, 960});
  EXPECT_EQ(heard, (std::vector<float>{2.0f, 6.0f, 8.0f, 1.0f}));
}

TEST_F(Pointers, ButtonsArePressedByNameThroughTheSamePath) {
  auto& hud = MakeCanvas("HUD");
  int next = 0, buy = 0, covered = 0;
  auto& panel = MakeBox("Panel", hud.transform(), {0, 0}, {800, 800});
  MakeButton("Next", panel.transform(), {0, 200}, {200, 100}, &next);
  MakeButton("Buy", panel.transform(), {0, -200}, {200, 100}, &buy).SetInteractable(false);
  MakeButton("Covered", hud.transform(), {0, 600}, {200, 100}, &covered);
  auto& cover = MakeBox("Cover", hud.transform(), {0, 600}, {400, 400}).AddComponent<engine::UIImage>();
  cover.SetRaycastTarget(true);
  MakeBox("Label", hud.transform(), {0, 0}, {10, 10});
  // Has a button but no canvas above it, which gives NotShown and not NotFound.
  auto& loose = engine.scene().CreateGameObject("Loose");
  loose.AddComponent<engine::UIButton>();

  struct Case {
    const char* name;
    engine::ClickOutcome outcome;
  };
  const Case cases[] = {
      {"Next", engine::ClickOutcome::Clicked},        {"HUD/Panel/Next", engine::ClickOutcome::Clicked},
      {"Buy", engine::ClickOutcome::NotInteractable}, {"Covered", engine::ClickOutcome::Blocked},
      {"Nope", engine::ClickOutcome::NotFound},       {"Label", engine::ClickOutcome::NoButton},
      {"Loose", engine::ClickOutcome::NotShown},
  };
  // googletest builds the streamed message only when the check fails, so the second ClickButton
  // call does not run for a passing case. The count of 2 below relies on this: one click by plain
  // name and one by path. A failing case would click again.
  for (const Case& c : cases)
    EXPECT_EQ(engine::ClickButton(engine.scene(), c.name), c.outcome)
        << c.name << ": " << engine::EnumName(engine::ClickButton(engine.scene(), c.name));
  EXPECT_EQ(next, 2);
  EXPECT_EQ(buy + covered, 0);

  // The search by name passes over anything below an inactive parent, so the button counts as
  // missing, not as hidden.
  panel.SetActive(false);
  EXPECT_EQ(engine::ClickButton(engine.scene(), "Next"), engine::ClickOutcome::NotFound);
}

TEST_F(Pointers, AClickHandlerMayDestroyItsOwnButton) {
  auto& hud = MakeCanvas("HUD");
  int clicks = 0;
  auto& button = MakeButton("Once", hud.transform(), {0, 0}, {200, 200}, &clicks);
  // This subscriber is added after the counter and destroys the button, along with its onClick
  // event, while that event is still calling its subscribers. The click must still be reported as
  // Clicked, and the later tap at the same place must reach nothing.
  button.onClick.Subscribe([&] { engine.scene().DestroyImmediate(button.gameObject()); });
  EXPECT_EQ(engine::ClickButton(engine.scene(), "Once"), engine::ClickOutcome::Clicked);
  EXPECT_EQ(clicks, 1);
  engine.Frame(1.0f / 60);
  Tap(centre);
  EXPECT_EQ(clicks, 1);
}

}  // namespace

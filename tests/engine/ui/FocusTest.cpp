// The pad's focus over the same buttons a finger presses.
#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDrawItem.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILayoutModule.h"

namespace {

// Fixture whose buttons write their names into `clicked` when pressed, so a test can check which
// button was clicked, how often and in what order.
class Focus : public UITestScene {
 protected:
  engine::UIEventSystem& events() { return engine.Module<engine::UIEventSystem>(); }

  engine::UIButton& Button(const std::string& name, engine::Transform& parent, glm::vec2 position,
                           glm::vec2 size = {200, 120}) {
    auto& go = MakeBox(name, parent, position, size);
    go.AddComponent<engine::UIImage>();
    auto& b = go.AddComponent<engine::UIButton>();
    // The name is captured by copy because the parameter is only a reference and may be gone when
    // the click comes.
    b.onClick.Subscribe([this, name] { clicked.push_back(name); });
    return b;
  }
  std::string FocusedName() {
    engine::UISelectable* s = events().Focused();
    return s ? s->gameObject().GetName() : "";
  }

  std::vector<std::string> clicked;
};

TEST_F(Focus, StepsThroughTheButtonsInReadingOrderAndWrapsRound) {
  auto& ui = MakeCanvas("UI");
  // Made out of order: the focus goes by where they stand.
  Button("Bottom", ui.transform(), {0, -400});
  Button("Top right", ui.transform(), {300, 400});
  Button("Top left", ui.transform(), {-300, 400});
  Button("Middle", ui.transform(), {0, 0});
  std::vector<std::string> order;
  // Four buttons and five steps, so the last step has to wrap from "Bottom" to "Top left". Larger
  // y is higher up, and the two buttons at y 400 are told apart by x.
  for (int i = 0; i < 5; ++i) {
    events().MoveFocus(+1);
    order.push_back(FocusedName());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Top left", "Top right", "Middle", "Bottom", "Top left"}));
  events().MoveFocus(-1);
  EXPECT_EQ(FocusedName(), "Bottom");
}

TEST_F(Focus, SubmitClicksTheFocusedButtonOrTheFirstAndNotAGreyedOne) {
  auto& ui = MakeCanvas("UI");
  Button("Next", ui.transform(), {0, 0});
  auto& greyed = Button("Buy", ui.transform(), {0, -300});
  greyed.SetInteractable(false);
  // Nothing has moved the focus yet, so the press goes to the first button in reading order:
  // "Next" at y 0 stands above "Buy" at -300.
  EXPECT_TRUE(events().Submit());
  EXPECT_EQ(clicked, (std::vector<std::string>{"Next"}));
  // One step on from "Next" reaches the greyed button. It can hold the focus, but submitting it
  // returns false and adds no click.
  events().MoveFocus(+1);
  EXPECT_EQ(FocusedName(), "Buy");
  EXPECT_FALSE(events().Submit());
  EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(Focus, CoveredButtonsAndOnesWithoutNavigationAreOutOfReach) {
  auto& hud = MakeCanvas("HUD");
  Button("Upgrade row", hud.transform(), {0, 0});
  // At y 800 this would come before the row at 0 in reading order, so finding the row focused
  // shows that the button was passed over.
  Button("Settings", hud.transform(), {400, 800}).SetNavigation(false);
  EXPECT_EQ(FocusedName(), "Upgrade row");

  // A window over everything: its backdrop covers the row, its panel covers the backdrop's
  // middle, and only the panel's own button is left to focus.
  auto& window = MakeCanvas("Window", 5);
  Button("Backdrop", window.transform(), {0, 0}, {1080, 1920});
  auto& panel = MakeBox("Panel", window.transform(), {0, 0}, {800, 800});
  panel.AddComponent<engine::UIImage>().SetRaycastTarget(true);  // a press on it stays on it
  // The button spans y -260 to -140, well inside the panel's -400 to 400, so nothing covers it.
  Button("Resume", panel.transform(), {0, -200});
  events().MoveFocus(+1);
  EXPECT_EQ(FocusedName(), "Resume");
  events().MoveFocus(+1);
  EXPECT_EQ(FocusedName(), "Resume");
  EXPECT_TRUE(events().Submit());
  EXPECT_EQ(clicked, (std::vector<std::string>{"Resume"}));

  // The window goes: the focus falls back on what is reachable again.
  window.gameObject().SetActive(false);
  engine.Frame(1.0f / 60.0f);
  EXPECT_EQ(FocusedName(), "Upgrade row");
}

TEST_F(Focus, IsDrawnOnlyFromThePadsFirstInputToTheNextPointerPress) {
  auto& ui = MakeCanvas("UI");
  auto& next = Button("Next", ui.transform(), {0, 0});
  auto& layout = engine.Module<engine::UILayoutModule>();
  layout.SetKeepDrawItems(true);
  // Runs a frame before reading the list, so the answer reflects the latest input. A button
  // missing from the list counts as not focused.
  const auto drawnFocused = [&] {
    engine.Frame(1.0f / 60.0f);
    for (const engine::UIDrawItem& item : layout.drawItems())
      if (item.object == &next.gameObject()) return item.focused;
    return false;
  };
  EXPECT_FALSE(drawnFocused());
  events().MoveFocus(+1);
  EXPECT_TRUE(events().FocusShown());
  EXPECT_TRUE(drawnFocused());
  // The press lands near the screen's corner, away from "Next", which covers 440 to 640 by 900 to
  // 1020. Hiding the focus therefore doesn't depend on hitting a button.
  events().PointerDown(0, {10, 10});
  events().PointerUp(0, {10, 10});
  EXPECT_FALSE(events().FocusShown());
  EXPECT_FALSE(drawnFocused());
}

TEST_F(Focus, BackIsHeardByWhoeverListens) {
  int backs = 0;
  events().BackPressed.Subscribe([&] { ++backs; });
  events().Back();
  events().Back();
  EXPECT_EQ(backs, 2);
}

}  // namespace

// The first launch's hint on the shipped HUD: up until the officer's first step, never again.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/ShippedDay.h"
#include "ui/MoveHintUIComponent.h"

namespace {

class MoveHint : public support::ShippedDay {
 protected:
  bool HintUp() { return engine.scene().Find("UI/Canvas/GameUI/Panel/Move Hint/Hint") != nullptr; }
};

TEST_F(MoveHint, TheFirstLaunchShowsItUntilTheFirstStepAndNoLaunchAfterThat) {
  Launch();
  RunFor(3.0f);
  EXPECT_TRUE(HintUp()) << "standing still keeps it up";
  Stick({0.05f, 0.0f});  // a twitch is not a step
  RunFor(0.2f);
  EXPECT_TRUE(HintUp());
  Stick({1.0f, 0.0f});
  RunFor(0.2f);
  EXPECT_FALSE(HintUp());
  EXPECT_EQ(prefs().GetInt(MoveHintUIComponent::kMovedKey, 0), 1);
  Stick({0.0f, 0.0f});

  Launch();
  EXPECT_FALSE(HintUp());
}

}  // namespace

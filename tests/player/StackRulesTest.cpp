// The officer's prisoner stack as his shipped template carries it: capacity from the player
// factory, the "MAX" label over his head while there is no room left.
#include "player/PlayerDataComponent.h"
#include "player/StackCharacterComponent.h"
#include "support/OfficerWorld.h"

namespace playertest {
namespace {

// Any behaviour machine will do as a carried prisoner here.
class Prisoner : public FSMBehaviour {};

class StackRules : public support::OfficerWorld {
 protected:
  void SetUp() override {
    LaySmallTown();
    officer = &SpawnOfficer();
    stack = Must(officer->GetComponent<PlayerDataComponent>(), "hub").Stack();
    ASSERT_NE(stack, nullptr);
  }
  FSMBehaviour& Criminal(const char* name) {
    return engine.scene().CreateGameObject(name).AddComponent<Prisoner>();
  }
  // The label the template wires as the stack's info text.
  std::string Label() const {
    auto* text =
        officer->transform().Find("Player UI/Stack Info")->gameObject().GetComponent<engine::UIText>();
    return Must(text, "Stack Info text").text();
  }

  PlayerFSM* officer = nullptr;
  StackCharacterComponent* stack = nullptr;
};

TEST_F(StackRules, StartsWithTheFactorysCapacityAndAnEmptyLabel) {
  EXPECT_EQ(stack->MaxItemInStack(), factory().Config().MaxItemInStack);
  EXPECT_TRUE(stack->CheckThereIsPlaceInStack());
  EXPECT_EQ(Label(), "");
}

TEST_F(StackRules, OneArrestFillsACapacityOfOneAndTheLabelReadsMax) {
  stack->AddItem(&Criminal("Criminal A"));
  EXPECT_FALSE(stack->CheckThereIsPlaceInStack());
  EXPECT_EQ(Label(), "MAX");
  stack->AddItem(&Criminal("Criminal B"));  // no room: refused
  EXPECT_EQ(stack->Items().size(), 1u);
}

TEST_F(StackRules, TheSameCriminalIsCarriedOnce) {
  stack->UpdateMaxItemInStack(3);
  FSMBehaviour& a = Criminal("Criminal A");
  stack->AddItem(&a);
  stack->AddItem(&a);
  EXPECT_EQ(stack->Items().size(), 1u);
  EXPECT_EQ(Label(), "");
}

TEST_F(StackRules, MoreRoomClearsMaxAtOnceAndDeliveryEmptiesTheStack) {
  stack->AddItem(&Criminal("Criminal A"));
  ASSERT_EQ(Label(), "MAX");
  stack->AddPlaceInStack(1);
  EXPECT_EQ(stack->MaxItemInStack(), 2);
  EXPECT_EQ(Label(), "");
  stack->AddItem(&Criminal("Criminal B"));
  EXPECT_EQ(Label(), "MAX");
  stack->RemoveItem(stack->Items().front().Get());
  EXPECT_EQ(Label(), "");
  stack->ClearStack();
  EXPECT_TRUE(stack->Items().empty());
}

}  // namespace
}  // namespace playertest

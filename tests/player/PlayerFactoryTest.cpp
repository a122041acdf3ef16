/*
 * Loads deliberately incomplete player factories from the test fixtures and checks that each is
 * refused with a telling message and that the two named officers are not left in the scene.
 */
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "support/OfficerWorld.h"

namespace playertest {
namespace {

class PlayerFactoryErrors : public support::OfficerWorld {
 protected:
  PlayerFactoryErrors() { resources.SetRoot(PATROL_SOURCE_DIR "/tests/player/fixtures"); }
  // Returns the message of a std::logic_error, or "no error" on success, which then fails the
  // caller's substring check.
  std::string Failure(const char* factory) {
    try {
      resources.Load<PlayerFactory>(factory).Get();
    } catch (const std::logic_error& e) {
      return e.what();
    }
    return "no error";
  }
};

TEST_F(PlayerFactoryErrors, ATemplateThatCannotWalkOrCarryIsRefusedAndLeavesNothingBehind) {
  EXPECT_THAT(Failure("Configs/Agentless Factory"), ::testing::HasSubstr("has no NavMeshAgent on its root"));
  EXPECT_EQ(engine.scene().Find("Agentless Officer"), nullptr);
  EXPECT_THAT(Failure("Configs/Empty Factory"), ::testing::HasSubstr("has no officer template"));
  EXPECT_THAT(Failure("Configs/Stackless Factory"), ::testing::HasSubstr("has no StackCharacterComponent"));
  EXPECT_EQ(engine.scene().Find("Stackless Officer"), nullptr);
}

}  // namespace
}  // namespace playertest

/*
 * Checks the screen's size and the parser for size text. A change to a different size raises
 * Resized with the new width and height, while a size out of range throws and leaves the old one
 * in place. ParseSize takes two positive whole numbers joined by x or X and quotes the rejected
 * text in its exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CameraFixture.h"

namespace camera_test {
namespace {

using ScreenSize = CameraTest;

TEST_F(ScreenSize, StartsAsAPortraitPhoneAndRaisesResizedOnlyOnARealChange) {
  engine::Screen& screen = engine.Module<engine::Screen>();
  EXPECT_EQ(screen.width(), 1080);
  EXPECT_EQ(screen.height(), 1920);
  std::vector<std::pair<int, int>> heard;
  screen.Resized.Subscribe([&](int w, int h) { heard.emplace_back(w, h); });
  screen.SetSize(540, 960);
  screen.SetSize(540, 960);
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{540, 960}}));
  EXPECT_THROW(screen.SetSize(0, 960), std::invalid_argument);
  EXPECT_THROW(screen.SetSize(540, 100000), std::invalid_argument);
  EXPECT_EQ(screen.width(), 540);
}

TEST(ScreenSizeText, ParsesWidthByHeightAndRejectsAnythingElse) {
  EXPECT_EQ(engine::Screen::ParseSize("1080x1920"), glm::ivec2(1080, 1920));
  EXPECT_EQ(engine::Screen::ParseSize("640X480"), glm::ivec2(640, 480));
  // The text 20000x10 is well formed, so its rejection shows an upper limit below 20000.
  for (const char* bad : {"", "x", "1080", "1080x", "x1920", "-5x10", "10x-5", "0x10", "10x0", " 10x10",
                          "10x10 ", "10*10", "1e3x10", "99999999x10", "20000x10", "10x10x10"}) {
    try {
      engine::Screen::ParseSize(bad);
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("'") + bad + "'"), std::string::npos) << e.what();
    }
  }
  // Control bytes come back escaped, never raw.
  EXPECT_THROW(
      {
        try {
          engine::Screen::ParseSize("\x1b[2Jx10");
        } catch (const std::invalid_argument& e) {
          // Searching backwards from position 0 can match only at the start, so this is a prefix
          // test. The rethrow below lets EXPECT_THROW still see the exception.
          EXPECT_EQ(std::string(e.what()).rfind(R"(screen size '\x1b[2Jx10')", 0), 0u) << e.what();
          throw;
        }
      },
      std::invalid_argument);
}

}  // namespace
}  // namespace camera_test

// Which video drivers show the window to the player, and when a driver that shows nothing
// was asked for rather than fallen back to.
#include <gtest/gtest.h>

#include <string_view>

#include "app/desktop/Window.h"

namespace {

using patrol::VideoDriverKind;

struct DriverCase {
  std::string_view driver;
  std::string_view requested;  // SDL_VIDEODRIVER
  VideoDriverKind kind;
};

TEST(VideoDriver, OnlyAnOffscreenDriverNobodyAskedForMeansThereIsNoDisplay) {
  const DriverCase cases[] = {
      {"x11", "", VideoDriverKind::Screen},
      {"wayland", "", VideoDriverKind::Screen},
      {"KMSDRM", "", VideoDriverKind::Screen},
      {"x11", "offscreen", VideoDriverKind::Screen},
      {"offscreen", "", VideoDriverKind::UnrequestedOffscreen},
      {"dummy", "", VideoDriverKind::UnrequestedOffscreen},
      {"offscreen", "x11,wayland", VideoDriverKind::UnrequestedOffscreen},
      {"offscreen", "dummy", VideoDriverKind::UnrequestedOffscreen},
      {"offscreen", "offscreenx", VideoDriverKind::UnrequestedOffscreen},
      {"offscreen", "offscreen", VideoDriverKind::RequestedOffscreen},
      {"offscreen", "OffScreen", VideoDriverKind::RequestedOffscreen},
      {"offscreen", "x11, offscreen", VideoDriverKind::RequestedOffscreen},
      {"dummy", "dummy", VideoDriverKind::RequestedOffscreen},
  };
  for (const auto& c : cases)
    EXPECT_EQ(patrol::ClassifyVideoDriver(c.driver, c.requested), c.kind)
        << "driver " << c.driver << ", SDL_VIDEODRIVER '" << c.requested << "'";
}

}  // namespace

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

TEST(WindowPlace, TheFirstWindowFitsTheUsableAreaTitleBarIncludedKeepingItsShape) {
  struct Case {
    const char* what;
    glm::ivec2 size;
    glm::ivec4 usable, frame;
    patrol::WindowPlace place;
  };
  const Case cases[] = {
      // A laptop's 1366x768 with a 32 px panel at the top and a 37 px title bar: the portrait
      // window shrinks to the 699 px left and keeps 9:16.
      {"small screen", {540, 960}, {0, 32, 1366, 736}, {0, 37, 0, 0}, {{486, 69}, {393, 699}}},
      {"fits", {540, 960}, {0, 0, 1920, 1160}, {2, 30, 2, 2}, {{690, 114}, {540, 960}}},
      {"second display", {540, 960}, {1920, 0, 1080, 1920}, {0, 0, 0, 0}, {{2190, 480}, {540, 960}}},
      {"too wide", {1600, 900}, {0, 0, 1280, 1024}, {0, 0, 0, 0}, {{0, 152}, {1280, 720}}},
  };
  for (const Case& c : cases) {
    const patrol::WindowPlace p = patrol::FitWindow(c.size, c.usable, c.frame);
    EXPECT_EQ(p.size, c.place.size) << c.what;
    EXPECT_EQ(p.position, c.place.position) << c.what;
    EXPECT_LE(p.position.y - c.frame.y, c.usable.y + c.usable.w) << c.what;
    EXPECT_GE(p.position.y - c.frame.y, c.usable.y) << c.what << ": the title bar is on the screen";
  }
}

}  // namespace

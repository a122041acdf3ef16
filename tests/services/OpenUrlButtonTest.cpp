/*
 * Checks that a click passes http and https addresses on to the URL opener, and that the other
 * kinds tried here are refused with a warning. Each address takes the same path: it is set on the
 * component by field name, the click is raised, and the recording opener shows which of its two
 * lists the address ended up in. A last test covers an object that has no button.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/services/RecordingUrlOpener.h"
#include "engine/services/Services.h"
#include "engine/ui/UIButton.h"
#include "services/OpenURLButtonComponent.h"
#include "support/FieldSetter.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The opened flag says which of the opener's lists must hold url: Opened when true, Refused when
// false.
struct Address {
  const char* name;
  const char* url;
  bool opened;
  friend void PrintTo(const Address& a, std::ostream* os) { *os << a.name; }
};

class OpenUrlButton : public ::testing::TestWithParam<Address> {
 protected:
  engine::log::Capture capture;
  engine::Engine engine;
};

TEST_P(OpenUrlButton, OpensOnlyWebAddressesWhenClicked) {
  engine::GameObject& go = engine.scene().CreateGameObject("Privacy");
  // The button goes on first, because adding the component to an object without one throws.
  auto& button = go.AddComponent<engine::UIButton>();
  support::SetField(go.AddComponent<OpenURLButtonComponent>(), "_url", std::string(GetParam().url));
  auto& opener = dynamic_cast<engine::RecordingUrlOpener&>(engine.Module<engine::Services>().UrlOpener());
  EXPECT_THAT(opener.Opened(), IsEmpty());

  button.onClick.Raise();

  if (GetParam().opened) {
    EXPECT_THAT(opener.Opened(), ElementsAre(GetParam().url));
  } else {
    EXPECT_THAT(opener.Opened(), IsEmpty());
    EXPECT_THAT(opener.Refused(), ElementsAre(GetParam().url));
    bool warned = false;
    // Searching backwards from position 0 matches only at the start of the line, so the rest of
    // the warning can be reworded freely while the object's name stays required.
    for (const auto& line : capture.Lines())
      warned |= line.level == engine::log::Level::Warn &&
                line.text.rfind("OpenURLButtonComponent on 'Privacy'", 0) == 0;
    EXPECT_TRUE(warned);
  }
}

INSTANTIATE_TEST_SUITE_P(OpenURLButtonComponent, OpenUrlButton,
                         ::testing::Values(Address{"https", "https://example.com/privacy", true},
                                           Address{"http", "http://example.com/terms?lang=en", true},
                                           Address{"file", "file:///etc/passwd", false},
                                           Address{"script", "javascript:alert(1)", false},
                                           Address{"empty", "", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The error comes from AddComponent itself, so a missing button shows while the scene is being
// built and not at the first click.
TEST(OpenURLButtonComponent, NeedsAButtonOnItsObject) {
  engine::Engine engine;
  engine::GameObject& go = engine.scene().CreateGameObject("Lonely");
  EXPECT_THROW(go.AddComponent<OpenURLButtonComponent>(), std::logic_error);
}

}  // namespace

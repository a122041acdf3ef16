#include <unistd.h>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/ValidateContent.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferencesModule.h"
#include "engine/ui/RegisterTypes.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "services/RegisterServicesTypes.h"
#include "services/SettingsUI.h"

namespace {

namespace fs = std::filesystem;

// The shipped settings screen, as the game scene places it.
class SettingsPrefab : public ::testing::Test {
 protected:
  SettingsPrefab() {
    engine::ui::RegisterTypes();
    RegisterServicesTypes();
  }
};

// Copied into a root of its own, so content being written elsewhere cannot fail this test.
TEST_F(SettingsPrefab, PassesTheContentValidator) {
  const fs::path root = fs::path(::testing::TempDir()) / ("settings_content_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Prefabs/UI");
  fs::copy(fs::path(PATROL_SOURCE_DIR) / "assets/Prefabs/UI/Settings.json",
           root / "Prefabs/UI/Settings.json");
  for (const std::string& e : engine::ValidateContent(root)) ADD_FAILURE() << e;
  fs::remove_all(root);
}

// A component of an active object of the instance, or a failure naming what is missing.
template <class T>
T& Part(engine::Engine& engine, const std::string& path) {
  engine::GameObject* go = engine.scene().Find(path);
  if (!go) throw std::logic_error("no active object " + path);
  T* c = go->GetComponent<T>();
  if (!c) throw std::logic_error(path + " lacks the component");
  return *c;
}

TEST_F(SettingsPrefab, StartsWithTheWindowHiddenAndItsButtonsWired) {
  engine::Engine engine;
  engine.Module<engine::PreferencesModule>().Open(":memory:");
  auto& resources = engine.Module<engine::Resources>();
  resources.SetRoot(PATROL_SOURCE_DIR "/assets");
  resources.Instantiate(resources.LoadPrefab("Prefabs/UI/Settings"));
  engine.Frame(1.0f / 60.0f);

  EXPECT_TRUE(Part<Snippets::Settings::SettingsUI>(engine, "Settings").HasStarted());
  EXPECT_EQ(engine.scene().Find("Settings/Window"), nullptr);  // switched off

  Part<engine::UIButton>(engine, "Settings/Settings Button").onClick.Raise();
  auto& picture = Part<engine::UIImage>(engine, "Settings/Window/Panel/Haptic Button");
  EXPECT_EQ(picture.sprite(), "toggle_on");
  Part<engine::UIButton>(engine, "Settings/Window/Panel/Haptic Button").onClick.Raise();
  EXPECT_EQ(picture.sprite(), "toggle_off");
  engine.scene().Clear();
}

}  // namespace

/*
 * Checks how the folder for saved data is chosen from an explicit override, XDG_DATA_HOME and
 * HOME. The environment is shared by the whole process, so each test changes it through a scoped
 * guard that restores it on leaving.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/PrefsError.h"

namespace {

namespace fs = std::filesystem;
using engine::DataDirectory;

// Sets or unsets one environment variable for a scope, then puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied before Set, because setenv may invalidate the pointer getenv returned.
  // If the variable was unset, old_ stays empty and the destructor unsets it again.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // Not a copy, so the name must outlive the guard; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataDirectory, FollowsOverrideThenXdgDataHomeThenHome) {
  struct Case {
    std::optional<fs::path> override;
    std::optional<std::string> xdg;
    fs::path expected;
  };
  // A relative override is used as given, but a relative or empty XDG_DATA_HOME is passed over in
  // favour of HOME.
  const Case cases[] = {
      {fs::path("/srv/saves"), "/xdg/data", "/srv/saves"},
      {fs::path("relative/dir"), std::nullopt, "relative/dir"},
      {std::nullopt, "/xdg/data", "/xdg/data/patrol"},
      {std::nullopt, "relative/data", "/home/officer/.local/share/patrol"},
      {std::nullopt, "", "/home/officer/.local/share/patrol"},
      {std::nullopt, std::nullopt, "/home/officer/.local/share/patrol"},
  };
  ScopedEnv home("HOME", "/home/officer");
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(DataDirectory(c.override), c.expected) << "XDG_DATA_HOME=" << c.xdg.value_or("(unset)");
  }
}

TEST(DataDirectory, AnEmptyOverrideIsRefusedRatherThanMeaningTheCurrentFolder) {
  // An override holding an empty path differs from no override at all, which would fall through to
  // the environment.
  EXPECT_THROW(DataDirectory(fs::path()), engine::PrefsError);
}

TEST(DataDirectory, WithoutHomeUsesTheUsersHomeFolder) {
  ScopedEnv home("HOME", std::nullopt);
  ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
  const fs::path dir = DataDirectory();
  EXPECT_TRUE(dir.is_absolute()) << dir;
  EXPECT_EQ(dir.filename(), "patrol");
  // The real home varies by machine, so the test checks just the tail: two levels above patrol,
  // past share, must be .local.
  EXPECT_EQ(dir.parent_path().parent_path().filename(), ".local");
}

}  // namespace

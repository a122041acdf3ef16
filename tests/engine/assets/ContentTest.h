#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "TestTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"

namespace assets_test {

inline std::filesystem::path FixtureRoot() {
  return std::filesystem::path(PATROL_SOURCE_DIR) / "tests/engine/assets/fixtures";
}

// The component a test expects to be there (a missing one fails the test, never crashes it).
template <class T>
T& Get(const engine::GameObject& go) {
  T* t = go.GetComponent<T>();
  if (!t) throw std::runtime_error("no such component on " + go.GetName());
  return *t;
}

// The object at `path` below `go`.
inline engine::GameObject& At(const engine::GameObject& go, const char* path) {
  engine::Transform* t = go.transform().Find(path);
  if (!t) throw std::runtime_error(std::string("no object ") + path + " below " + go.GetName());
  return t->gameObject();
}

// A content folder of its own for a test, removed afterwards.
class TempContent {
 public:
  explicit TempContent(const std::string& tag = "content") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "patrol_assets_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                       tag + "_" + std::to_string(::getpid());
    for (char& ch : name)
      if (ch == '/') ch = '_';  // parameterised test names contain slashes
    root_ = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~TempContent() { std::filesystem::remove_all(root_); }
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  void Write(const std::string& relative, const std::string& text) const {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// An engine with Resources on the shared fixtures.
class ContentTest : public ::testing::Test {
 protected:
  ContentTest() {
    RegisterTestTypes();
    Log().clear();
    resources.SetRoot(FixtureRoot());
  }
  ~ContentTest() override { Log().clear(); }

  engine::Engine engine;
  engine::Resources& resources = engine.Module<engine::Resources>();
};

}  // namespace assets_test

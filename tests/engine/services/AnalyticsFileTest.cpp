/*
 * Tests the analytics sink that appends one JSON object per line to a file. A fixture gives each
 * test an empty directory; the tests send events and read the file back through ReadLines, in some
 * cases while the sink is still open. The last test goes through Services to check which clock
 * stamps the events.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/Services.h"

namespace {

namespace fs = std::filesystem;

class AnalyticsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test, so tests run in parallel don't share a directory. Leftovers of
    // an aborted run are removed next.
    dir_ = fs::path(::testing::TempDir()) /
           ("analytics_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = dir_ / "analytics.jsonl";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // parse throws on a line that isn't complete JSON, so reading also checks validity. ordered_json
  // keeps the keys in file order, which the exact dump comparison needs.
  std::vector<nlohmann::ordered_json> ReadLines() const {
    std::ifstream in(path_);
    std::vector<nlohmann::ordered_json> out;
    std::string line;
    while (std::getline(in, line)) out.push_back(nlohmann::ordered_json::parse(line));
    return out;
  }

  fs::path dir_;
  fs::path path_;
};

TEST_F(AnalyticsFile, WritesOneJsonObjectPerEventWithTimeKindNameAndParams) {
  double now = 1.5;
  {
    // The clock reads now by reference, so changing it between calls changes the next time stamp.
    engine::JsonLinesAnalytics sink(path_, [&now] { return now; });
    sink.CustomEvent("upgrade", {{"Speed_lvl", "2"}, {"zone_name", "Park"}});
    now = 2.25;
    sink.LevelStart("3");
    sink.LevelComplete("3");
    sink.LevelFail("4", {{"why", "quit"}});
  }
  const auto lines = ReadLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].dump(),
            R"({"t":1.5,"kind":"custom","name":"upgrade","params":{"Speed_lvl":"2","zone_name":"Park"}})");
  EXPECT_EQ(lines[1]["kind"], "level_start");
  EXPECT_EQ(lines[1]["t"], 2.25);
  EXPECT_TRUE(lines[1]["params"].is_object());
  EXPECT_TRUE(lines[1]["params"].empty());
  EXPECT_EQ(lines[2]["kind"], "level_complete");
  EXPECT_EQ(lines[3]["kind"], "level_fail");
  EXPECT_EQ(lines[3]["params"]["why"], "quit");
}

TEST_F(AnalyticsFile, AppendsToAnExistingFileAndCreatesItPrivate) {
  // Each temporary sink is destroyed at the end of its statement, so the second one opens a file
  // that already holds a line.
  engine::JsonLinesAnalytics(path_, {}).CustomEvent("first_game_launch");
  engine::JsonLinesAnalytics(path_, {}).CustomEvent("tutorial_started");
  const auto lines = ReadLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "first_game_launch");
  EXPECT_EQ(lines[1]["name"], "tutorial_started");

  struct stat st {};
  ASSERT_EQ(::stat(path_.c_str(), &st), 0);
  // The mask leaves the permission bits: read and write for the owner, nothing for anyone else.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(AnalyticsFile, EachEventIsOnDiskAsSoonAsItIsSent) {
  engine::JsonLinesAnalytics sink(path_, {});
  sink.CustomEvent("unlock", {{"zone_name", "Getto"}});
  // Still open: nothing may wait in a buffer for a crash to lose.
  const auto lines = ReadLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["params"]["zone_name"], "Getto");
}

TEST_F(AnalyticsFile, TextThatBreaksJsonStaysOnOneValidLine) {
  engine::JsonLinesAnalytics sink(path_, {});
  // The newline must be escaped or it would split the event over two lines, and 0xFF can't occur
  // in the UTF-8 that JSON requires.
  sink.CustomEvent("odd\nname \"quoted\"", {{"bytes", std::string("a\xff\x01z")}});
  const auto lines = ReadLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "odd\nname \"quoted\"");
  EXPECT_EQ(lines[0]["params"]["bytes"], "a\xEF\xBF\xBD\x01z");  // the bad byte became U+FFFD
}

TEST_F(AnalyticsFile, AnUnopenableFileIsAnErrorNamingThePath) {
  // The parent directory doesn't exist, so opening must fail in the constructor.
  const fs::path missing = dir_ / "no_such_dir" / "analytics.jsonl";
  try {
    engine::JsonLinesAnalytics sink(missing, {});
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
  }
}

TEST_F(AnalyticsFile, TheServicesFileSinkStampsEventsWithGameTime) {
  engine::Engine engine;
  auto& services = engine.Module<engine::Services>();
  services.UseAnalyticsFile(path_);
  engine.time().timeScale = 2.0f;
  // Thirty frames of 1/60 s are 0.5 s, doubled by timeScale to 1.0 s of game time; the tolerance
  // below absorbs rounding.
  engine.RunFrames(30, 1.0f / 60);
  services.Analytics().LevelStart("1");
  const auto lines = ReadLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0]["t"].get<double>(), 1.0, 1e-6);
}

}  // namespace

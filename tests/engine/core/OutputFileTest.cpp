/*
 * Checks that an output file ends up holding exactly the bytes written to it, and that a failed
 * write throws an error with the description, the path and the system's reason. Each test works in
 * its own temporary directory, which is removed afterwards.
 */
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/OutputFile.h"

namespace {

namespace fs = std::filesystem;
using engine::OutputFile;
using engine::OutputFileError;
using ::testing::HasSubstr;

class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "patrol-output-XXXXXX").string();
    // mkdtemp replaces the Xs in place, so it needs a writable buffer and the path is taken from
    // it only after the call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing during teardown.
    fs::remove_all(root, ec);
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path root;
};

TEST_F(OutputFileTest, WritesEveryPieceInOrderReplacingWhatTheFileHeld) {
  const fs::path file = root / "report.json";
  std::ofstream(file) << "an older and much longer report than the new one";
  OutputFile out(file, "the report");
  out.Write("{");
  out.Write("");
  // The explicit length keeps the leading zero byte, where a plain literal would end at once.
  out.Write(std::string("\0}\n", 3));
  out.Close();
  EXPECT_EQ(Read(file), std::string("{\0}\n", 4));

  OutputFile::WriteAll(file, "the report", "{}\n");
  EXPECT_EQ(Read(file), "{}\n");
}

TEST_F(OutputFileTest, AFileThatCannotBeWrittenIsAnErrorNamingItAndWhy) {
  struct Case {
    fs::path file;
    const char* why;
  };
  const Case cases[] = {
      {"/dev/full", "No space left on device"},
      {root / "missing" / "report.json", "No such file or directory"},
      {root, "Is a directory"},
  };
  for (const Case& c : cases) {
    try {
      OutputFile::WriteAll(c.file, "the report", "{}\n");
      ADD_FAILURE() << "wrote " << c.file;
    } catch (const OutputFileError& e) {
      EXPECT_THAT(e.what(), HasSubstr("the report '" + c.file.string() + "'"));
      EXPECT_THAT(e.what(), HasSubstr(c.why));
    }
  }
}

}  // namespace

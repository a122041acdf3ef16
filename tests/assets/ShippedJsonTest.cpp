/*
 * Reads each .json file under the assets folder, lays its text out again in memory and compares
 * the two byte for byte. Each file that differs adds its own failure, so one run lists them all
 * with the first line to look at.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/ContentJson.h"
#include "engine/assets/JsonText.h"

namespace {

namespace fs = std::filesystem;

// The first line where two texts part, counted from 1.
std::size_t FirstDifferentLine(const std::string& a, const std::string& b) {
  // The mismatch stops at the end of the shorter text, so a missing last newline still gets a line
  // number.
  const auto diff = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return 1 + static_cast<std::size_t>(std::count(a.begin(), diff.first, '\n'));
}

TEST(ShippedJson, EveryContentFileIsInTheCanonicalLayout) {
  const fs::path root = fs::path(PATROL_SOURCE_DIR) / "assets";
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  // Directory iteration has no set order; sorting keeps the failure list the same on every
  // machine.
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty()) << root;
  for (const fs::path& file : files) {
    const std::string label = fs::relative(file, root).generic_string();
    const std::string text = engine::ContentJson::ReadFile(file, label);
    const std::string canonical = engine::JsonText::Canonical(text, label);
    if (text != canonical)
      ADD_FAILURE() << "assets/" << label << " differs from its canonical layout from line "
                    << FirstDifferentLine(text, canonical)
                    << "; rewrite it with build/tools/patrol-format-assets assets";
  }
}

}  // namespace

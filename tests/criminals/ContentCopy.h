#pragma once
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace criminaltest {

// A copy of the shipped content in a folder of its own, for a test to change: broken
// levels and factories must not touch the real files, nor be touched by other tests.
class ContentCopy {
 public:
  explicit ContentCopy(const std::string& name)
      : root_(std::filesystem::path(::testing::TempDir()) /
              ("criminals_" + name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
    std::filesystem::copy(PATROL_SOURCE_DIR "/assets", root_, std::filesystem::copy_options::recursive);
  }
  ~ContentCopy() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  ContentCopy(const ContentCopy&) = delete;
  ContentCopy& operator=(const ContentCopy&) = delete;

  const std::filesystem::path& root() const { return root_; }
  nlohmann::json Read(const std::string& path) const {
    std::ifstream in(root_ / (path + ".json"));
    if (!in) throw std::runtime_error("no content file " + path);
    return nlohmann::json::parse(in);
  }
  void Write(const std::string& path, const nlohmann::json& doc) const {
    std::filesystem::create_directories((root_ / (path + ".json")).parent_path());
    std::ofstream(root_ / (path + ".json")) << doc.dump(1);
  }

 private:
  std::filesystem::path root_;
};

// The object of a prefab tree at a path of names below `node` ("Getto District/Zone Getto1").
inline nlohmann::json& Child(nlohmann::json& node, const std::string& path) {
  nlohmann::json* at = &node;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string name = path.substr(start, end - start);
    nlohmann::json* found = nullptr;
    for (nlohmann::json& c : (*at)["children"])
      if (c.value("name", "") == name) found = &c;
    if (!found) throw std::runtime_error("no object " + name + " in " + path);
    at = found;
    start = end + 1;
  }
  return *at;
}

}  // namespace criminaltest

#pragma once
#include <string>
#include <string_view>

namespace engine {

// Resource paths name content files under the content root without the ".json"
// ("Prefabs/Levels/Level Main"). They are checked before they touch the file system: a
// path from content must never reach outside the root.
class ResourcePath {
 public:
  // Throws ContentError for an empty or absolute path, "." or ".." segments, empty
  // segments, backslashes and control characters.
  static void Check(std::string_view path);
  static bool IsValid(std::string_view path);
  // The file a path names, relative to the root: "Prefabs/Officer" -> "Prefabs/Officer.json".
  static std::string FileLabel(std::string_view path) { return std::string(path) + ".json"; }

 private:
  static const char* Problem(std::string_view path);
};

}  // namespace engine

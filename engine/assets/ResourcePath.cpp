/*
 * Judges resource paths by their characters alone, without asking the file system; one routine
 * finds the first problem, and both the throwing check and the yes/no test rely on it.
 */
#include "engine/assets/ResourcePath.h"

#include "engine/assets/ContentError.h"

namespace engine {

const char* ResourcePath::Problem(std::string_view path) {
  if (path.empty()) return "is empty";
  if (path.front() == '/') return "is absolute; resource paths are relative to the content root";
  for (char ch : path) {
    if (ch == '\\') return "contains a backslash; separate folders with '/'";
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) return "contains a control character";
  }
  std::string_view rest = path;
  // "Prefabs//A" gives "Prefabs", then an empty segment, and is refused; a trailing slash fails
  // the same way through its empty last segment.
  while (true) {
    const auto slash = rest.find('/');
    const std::string_view segment = rest.substr(0, slash);
    if (segment.empty()) return "has an empty folder name";
    if (segment == "." || segment == "..") return "contains a '.' or '..' folder";
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return nullptr;
}

void ResourcePath::Check(std::string_view path) {
  if (const char* problem = Problem(path)) {
    std::string shown;
    // Shown as '?', so a line break in the path cannot split the message.
    for (char ch : path) shown += (static_cast<unsigned char>(ch) < 0x20) ? '?' : ch;
    throw ContentError("bad resource path \"" + shown + "\": it " + problem);
  }
}

bool ResourcePath::IsValid(std::string_view path) {
  return Problem(path) == nullptr;
}

}  // namespace engine

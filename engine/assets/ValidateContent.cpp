/*
 * Walks a content folder, loads its JSON files through one throwaway engine and turns what they
 * throw into messages. Paths are collected and sorted first, then the scene list is checked, then
 * each file according to its declared type. The attempt wrapper runs every check, so an exception
 * ends only that file's check and the rest still run.
 */
#include "engine/assets/ValidateContent.h"

#include <algorithm>
#include <set>

#include "engine/assets/ContentJson.h"
#include "engine/assets/ResourcePath.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

void CheckSceneList(Resources& res, std::vector<std::string>& errors) {
  res.InstallSceneList();
  const auto& list = res.SceneList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = "scenes.json: scene " + std::to_string(i) + " \"" + list[i] + "\": ";
    if (!res.Exists(list[i])) {
      errors.push_back(where + "no such file " + ResourcePath::FileLabel(list[i]));
      continue;
    }
    // The file itself is checked on its own; here only that it is a scene at all.
    try {
      const std::string label = ResourcePath::FileLabel(list[i]);
      const nlohmann::json doc = ContentJson::Parse(res.ReadText(list[i]), label);
      if (ContentJson::TypeOf(doc, label) != "Scene")
        errors.push_back(where + label + " is not a scene file");
    } catch (const ContentError&) {
    }
  }
}

// Parses once to learn the declared type, which picks the loader; whatever is neither Scene nor
// Prefab goes to LoadAsset. Errors leave as exceptions for the caller to record.
void CheckFile(Resources& res, const std::string& path) {
  const std::string label = ResourcePath::FileLabel(path);
  const nlohmann::json doc = ContentJson::Parse(res.ReadText(path), label);
  const std::string& type = ContentJson::TypeOf(doc, label);
  if (type == "Scene") {
    res.CheckSceneFile(path);
  } else if (type == "Prefab") {
    res.CheckPrefab(res.LoadPrefab(path));
  } else {
    res.LoadAsset(path);
  }
}

}  // namespace

std::vector<std::string> ValidateContent(const std::filesystem::path& root) {
  std::vector<std::string> errors;
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) return {root.string() + ": not a content folder"};

  std::vector<std::string> paths;
  bool hasSceneList = false;
  // Stepping with an error code ends the walk on failure instead of throwing, so the paths found
  // until then are still checked.
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    std::string rel = it->path().lexically_relative(root).generic_string();
    // "prefabs/Tree.json" goes from 17 characters to 12. A file named just ".json" has no
    // extension by filesystem rules and was skipped above, so five characters can be cut.
    rel.resize(rel.size() - 5);  // the ".json"
    if (rel == "scenes")
      hasSceneList = true;
    else
      paths.push_back(std::move(rel));
  }
  if (ec) errors.push_back(root.string() + ": cannot list the folder (" + ec.message() + ")");
  // Directory order is unspecified; sorting keeps the messages in a stable order.
  std::sort(paths.begin(), paths.end());

  Engine scratch;
  Resources& res = scratch.Module<Resources>();
  res.SetRoot(root);
  auto attempt = [&](const std::string& label, auto&& check) {
    try {
      check();
    } catch (const ContentError& e) {
      // This text is taken as it stands, while other exceptions get the file's label put in front.
      errors.emplace_back(e.what());
    } catch (const std::exception& e) {
      errors.push_back(label + ": " + e.what());
    }
    // Runs after success and failure alike, so objects queued for destruction by one check do not
    // linger in the scene the next one uses.
    scratch.scene().FlushDestroyed();
  };
  if (hasSceneList) attempt("scenes.json", [&] { CheckSceneList(res, errors); });
  for (const auto& path : paths) attempt(ResourcePath::FileLabel(path), [&] { CheckFile(res, path); });
  return errors;
}

}  // namespace engine

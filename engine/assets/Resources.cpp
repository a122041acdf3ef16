/*
 * Loads content files under one root into cached assets, builds prefab instances and scenes, and
 * gives the engine its scene list. Asset and scene reads vet the path in FileOf, then try the
 * quick parser before the checked one. Data assets enter the cache before their fields are read,
 * because a reference among those fields can lead back into LoadAsset. Each build uses its own
 * ObjectBuilder, as a dry run for validation. SetRoot has to come first, since reads throw while
 * the root is empty.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetResolver.h"
#include "engine/assets/ContentJson.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/JsonValues.h"
#include "engine/assets/NameSuggestions.h"
#include "engine/assets/NodeParser.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/ReferenceResolver.h"
#include "engine/assets/ResourcePath.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// An asset is called by its file name, as designers see it ("Prefabs/Officer" -> "Officer").
std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

Resources::Resources(Engine& engine) : EngineModule(engine) {}
Resources::~Resources() = default;

void Resources::SetRoot(const std::filesystem::path& root) {
  // Kept in resolved form because FileOf compares resolved file paths with it; a root that cannot
  // be resolved is stored as given.
  std::error_code ec;
  const auto canonical = std::filesystem::weakly_canonical(root, ec);
  root_ = ec ? root : canonical;
  // Objects may still point at assets from the old root; keep them alive, forget the paths.
  for (auto& [path, asset] : cache_) broken_.push_back(std::move(asset));
  // The moves above left null pointers under every key, so the map must be emptied before another
  // lookup. With the scene list gone too, InstallSceneList has to run again before scenes load by
  // index.
  cache_.clear();
  sceneList_.clear();
}

std::filesystem::path Resources::FileOf(std::string_view path) const {
  ResourcePath::Check(path);
  if (root_.empty()) throw ContentError(ResourcePath::FileLabel(path) + ": no content root is set");
  std::filesystem::path file = root_ / std::filesystem::path(ResourcePath::FileLabel(path));
  // The checks above keep the path inside the root by its letters; a symbolic link must
  // not lead out of it either.
  std::error_code ec;
  const auto real = std::filesystem::weakly_canonical(file, ec);
  if (!ec) {
    // With the root "/c", "/c/Prefabs/A.json" becomes "Prefabs/A.json", while "/d/A.json" becomes
    // "../d/A.json" and is refused. An empty result means there is no relative form, as between
    // two drives.
    const auto rel = real.lexically_relative(root_);
    if (rel.empty() || *rel.begin() == "..")
      throw ContentError(ResourcePath::FileLabel(path) + ": leads outside the content root");
  }
  return file;
}

bool Resources::Exists(std::string_view path) const {
  if (!ResourcePath::IsValid(path) || root_.empty()) return false;
  // A well-formed path can still make FileOf throw, when a link leads out of the root; that counts
  // as not existing.
  try {
    std::error_code ec;
    return std::filesystem::is_regular_file(FileOf(path), ec);
  } catch (const ContentError&) {
    return false;
  }
}

std::string Resources::ReadText(std::string_view path) const {
  const auto file = FileOf(path);
  return ContentJson::ReadFile(file, ResourcePath::FileLabel(path));
}

Asset& Resources::LoadAsset(std::string_view path) {
  const std::string key(path);
  // A hit returns without checking the path or touching the disk. Paths become keys only after
  // ReadText has accepted them.
  if (const auto it = cache_.find(key); it != cache_.end()) return *it->second;
  const std::string label = ResourcePath::FileLabel(path);
  const std::string text = ReadText(path);
  const auto addPrefab = [&](PrefabDescription&& description) -> Asset& {
    auto prefab = std::make_unique<Prefab>();
    prefab->SetDescription(std::make_shared<const PrefabDescription>(std::move(description)));
    prefab->SetPath(key);
    prefab->SetEngine(&engine());
    prefab->SetName(NameOf(key));
    // Taken before the move: the asset stays at the same heap address when its owner goes into the
    // map.
    Asset& ref = *prefab;
    cache_.emplace(key, std::move(prefab));
    return ref;
  };
  // Most prefabs are read straight into their nodes; anything else, and any fault, the
  // checked way.
  if (std::optional<PrefabDescription> quick = NodeParser(label).QuickPrefab(text))
    return addPrefab(std::move(*quick));
  nlohmann::json doc = ContentJson::Parse(text, label);
  const std::string& type = ContentJson::TypeOf(doc, label);

  if (type == "Prefab") return addPrefab(NodeParser(label).ParsePrefab(std::move(doc)));
  if (type == "Scene") throw ContentError(label + ": is a scene file; load it with LoadSceneFile");
  const AssetType* assetType = TypeRegistry::FindAsset(type);
  if (!assetType)
    throw ContentError(label + ": unknown asset type \"" + type + "\"" +
                       NameSuggestions::Hint(type, TypeRegistry::AssetNames()));
  ContentJson::CheckKeys(doc, {"type", "fields"}, label);

  std::unique_ptr<Asset> made = assetType->create();
  // This reference stays good while the map takes ownership and while nested loads add entries,
  // since only the pointers move, not the asset.
  Asset& asset = *made;
  asset.SetPath(key);
  asset.SetEngine(&engine());
  asset.SetName(NameOf(key));
  // Cached before its fields load, so assets that refer to each other in a circle work.
  cache_.emplace(key, std::move(made));
  try {
    if (const auto f = doc.find("fields"); f != doc.end()) {
      AssetResolver resolver(*this);
      JsonReader reader(label, resolver);
      reader.Read(*f, [&](FieldVisitor& v) { asset.VisitFields(v); });
    }
    // Runs once this asset's own fields are set. If A refers to B and B back to A, B gets A from
    // the cache half filled, and B's OnLoaded runs before A's.
    asset.OnLoaded();
  } catch (...) {
    // Looked up by key here because nested loads may have grown the map, which would invalidate an
    // iterator kept from the insertion. Erasing the entry makes the next load read the file again
    // instead of returning a half-filled asset.
    auto it = cache_.find(key);
    broken_.push_back(std::move(it->second));
    cache_.erase(it);
    throw;
  }
  return asset;
}

GameObject& Resources::Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                                   Transform* parent) {
  ObjectBuilder builder(*this, engine().scene());
  // The pose is passed as pointers to this call's own parameters, so the builder may use them only
  // until it returns.
  return *builder.BuildPrefab(prefab, parent, &position, &rotation);
}

GameObject& Resources::Instantiate(const Prefab& prefab, Transform* parent) {
  ObjectBuilder builder(*this, engine().scene());
  return *builder.BuildPrefab(prefab, parent, nullptr, nullptr);
}

void Resources::CheckPrefab(const Prefab& prefab) {
  ObjectBuilder builder(*this, engine().scene());
  builder.SetDryRun(true);
  // The result is ignored because a dry run has already removed the objects it built.
  builder.BuildPrefab(prefab, nullptr, nullptr, nullptr);
}

// Scenes are not cached: each call reads and parses the file again, and the caller owns the
// result.
SceneDescription Resources::ReadScene(std::string_view path) const {
  const std::string label = ResourcePath::FileLabel(path);
  const std::string text = ReadText(path);
  if (std::optional<SceneDescription> quick = NodeParser(label).QuickScene(text)) return std::move(*quick);
  nlohmann::json doc = ContentJson::Parse(text, label);
  const std::string& type = ContentJson::TypeOf(doc, label);
  if (type != "Scene") throw ContentError(label + ": is a \"" + type + "\" file, not a scene");
  return NodeParser(label).ParseScene(std::move(doc));
}

void Resources::LoadSceneFile(std::string_view path) {
  // Parsed in full before building starts, so a malformed file creates no objects. The description
  // must outlive the build, as the builder's pending entries point at component nodes.
  const SceneDescription scene = ReadScene(path);
  ObjectBuilder builder(*this, engine().scene());
  builder.BuildScene(scene);
}

void Resources::CheckSceneFile(std::string_view path) {
  const SceneDescription scene = ReadScene(path);
  ObjectBuilder builder(*this, engine().scene());
  builder.SetDryRun(true);
  builder.BuildScene(scene);
}

void Resources::InstallSceneList() {
  const std::string label = "scenes.json";
  if (root_.empty()) throw ContentError(label + ": no content root is set");
  const nlohmann::json doc = ContentJson::Parse(ContentJson::ReadFile(root_ / label, label), label);
  if (!doc.is_object()) throw ContentError(label + ": expected an object with \"scenes\"");
  ContentJson::CheckKeys(doc, {"scenes"}, label);
  const auto scenes = doc.find("scenes");
  if (scenes == doc.end() || !scenes->is_array())
    throw ContentError(label + ": \"scenes\" must be an array of scene paths");
  // Filled separately, so a bad entry throws with the previous list and loader still in place.
  std::vector<std::string> list;
  for (std::size_t i = 0; i < scenes->size(); ++i) {
    const auto& s = (*scenes)[i];
    const std::string where = label + ": scene " + std::to_string(i);
    if (!s.is_string()) throw ContentError(where + ": expected a path, got " + JsonValues::Describe(s));
    try {
      // Only the form of the path is checked; a missing file shows up when that scene is loaded.
      // The handler adds the position, as in "scenes.json: scene 2: ...".
      ResourcePath::Check(s.get_ref<const std::string&>());
    } catch (const ContentError& e) {
      throw ContentError(where + ": " + e.what());
    }
    list.push_back(s.get<std::string>());
  }
  // A game always opens scene 0; checked here, so a run and validation refuse it alike.
  if (list.empty())
    throw ContentError(label + ": \"scenes\" lists no scene; the game starts with the first one");
  sceneList_ = std::move(list);
  // The loader captures this object, so it must not be called after Resources is gone. It reads
  // sceneList_ at call time, and an index outside the list throws from at(), while the count
  // passed here is fixed now.
  engine().SetSceneLoader(
      [this](Engine&, int index) { LoadSceneFile(sceneList_.at(static_cast<std::size_t>(index))); },
      static_cast<int>(sceneList_.size()));
}

}  // namespace engine

#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/ContentError.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TypeNames.h"
#include "engine/core/EngineModule.h"

namespace engine {

class Asset;
class GameObject;
class Transform;
struct SceneDescription;

// Content by resource path under one root folder: data assets and prefabs (loaded once per
// engine and kept for its life), prefab instances, scene files and the scene list.
class Resources final : public EngineModule {
 public:
  explicit Resources(Engine& engine);
  ~Resources() override;

  void SetRoot(const std::filesystem::path& root);
  const std::filesystem::path& Root() const { return root_; }

  // Loads (or returns the cached) asset at `path`; throws ContentError when the file is
  // missing or bad, or when it holds another type.
  template <class T>
  T& Load(std::string_view path) {
    Asset& a = LoadAsset(path);
    if (T* t = dynamic_cast<T*>(&a)) return *t;
    throw ContentError(std::string(path) + ".json: is a " + TypeNames::Of(a) + ", expected a " +
                       TypeNames::Of(typeid(T)));
  }
  Asset& LoadAsset(std::string_view path);
  Prefab& LoadPrefab(std::string_view path) { return Load<Prefab>(path); }
  // Whether a content file exists for the path (false for paths that are not valid).
  bool Exists(std::string_view path) const;

  // New objects from a prefab; the root goes under `parent` and is placed at the world pose
  // given, or keeps the prefab root's local pose when none is given.
  GameObject& Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                          Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  // Creates the objects of a scene file in the engine's current scene.
  void LoadSceneFile(std::string_view path);
  // Reads <root>/scenes.json and hands the engine a loader, so scenes load by build index.
  // Throws ContentError when the file is bad or lists no scene.
  void InstallSceneList();
  const std::vector<std::string>& SceneList() const { return sceneList_; }

  // Validation: build the objects and set every field, then remove them before any
  // Awake runs (no game code runs beyond constructors).
  void CheckPrefab(const Prefab& prefab);
  void CheckSceneFile(std::string_view path);
  // Reads and parses a content file ("Prefabs/Officer" -> its JSON text); throws ContentError.
  std::string ReadText(std::string_view path) const;

 private:
  std::filesystem::path FileOf(std::string_view path) const;
  std::unique_ptr<Asset> Parse(const std::string& path);
  SceneDescription ReadScene(std::string_view path) const;

  std::filesystem::path root_;
  std::unordered_map<std::string, std::unique_ptr<Asset>> cache_;
  // Assets whose loading failed stay alive: others loaded meanwhile may point at them.
  std::vector<std::unique_ptr<Asset>> broken_;
  std::vector<std::string> sceneList_;
};

}  // namespace engine

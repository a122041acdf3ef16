#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"

namespace engine {

struct PrefabDescription;

// A template of objects read from a prefab file, parsed once and instantiated any number
// of times through Resources. A field typed `Prefab*` names one by its resource path.
class Prefab final : public Asset {
 public:
  Prefab();
  ~Prefab() override;
  Prefab(const Prefab&);
  Prefab& operator=(const Prefab&);

  // Parses prefab text (`label` names it in messages, "Prefabs/Officer.json"); throws
  // ContentError. Nested prefabs are looked up when it is instantiated.
  static std::unique_ptr<Prefab> FromText(std::string_view text, const std::string& label);

  // The name the instance root gets ("" for a root that nests another prefab without a name).
  const std::string& RootName() const;
  const PrefabDescription& Description() const { return *description_; }
  void SetDescription(std::shared_ptr<const PrefabDescription> d) { description_ = std::move(d); }

 private:
  // Shared by clones: the description never changes once parsed.
  std::shared_ptr<const PrefabDescription> description_;
};

}  // namespace engine

#pragma once
#include <string_view>

#include "engine/assets/ContentError.h"
#include "engine/assets/ReferenceResolver.h"
#include "engine/assets/Resources.h"

namespace engine {

// Data assets name other assets; scene objects do not exist for them.
class AssetResolver final : public ReferenceResolver {
 public:
  explicit AssetResolver(Resources& r) : resources_(r) {}
  Asset& LoadAsset(std::string_view path) override { return resources_.LoadAsset(path); }
  GameObject* FindObject(std::string_view) override {
    throw ContentError("a data asset cannot refer to scene objects");
  }

 private:
  Resources& resources_;
};

}  // namespace engine

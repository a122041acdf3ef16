#pragma once
#include <string_view>

namespace engine {

class Asset;
class GameObject;

// How a reference string in content becomes an object: asset paths through Resources,
// object paths within the file being loaded.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  // Throws ContentError when the asset cannot be loaded.
  virtual Asset& LoadAsset(std::string_view path) = 0;
  // Null when no object is at the path; throws ContentError where objects cannot be named.
  virtual GameObject* FindObject(std::string_view path) = 0;
};

}  // namespace engine

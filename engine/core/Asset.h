#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace engine {

// A designer-authored data object (tuning, factories, state templates). Loaded assets
// live as long as the engine; clones made at run time are destroyed like scene objects.
class Asset : public Object {
 public:
  Asset() = default;
  Asset(const Asset&) = default;
  Asset& operator=(const Asset&) = default;

  virtual void VisitFields(FieldVisitor&) {}
  // Called once its fields are loaded from content (not for run-time clones).
  virtual void OnLoaded() {}

  const std::string& path() const { return path_; }
  void SetPath(std::string p) { path_ = std::move(p); }
  Engine* engine() const { return engine_; }
  void SetEngine(Engine* e) { engine_ = e; }

 private:
  std::string path_;
  Engine* engine_ = nullptr;
};

}  // namespace engine

#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

// Names of the component and asset classes that content may use. Registration is
// process-wide type information, not engine state. Each module registers its classes in
// an explicit RegisterTypes() function (no static initialisers a linker could drop).
struct ComponentType {
  std::string name;
  std::type_index type;
  Component& (*add)(GameObject&);
};

struct AssetType {
  std::string name;
  std::type_index type;
  std::unique_ptr<Asset> (*create)();
  std::unique_ptr<Asset> (*clone)(const Asset&);
};

class TypeRegistry {
 public:
  template <class T>
  static bool RegisterComponent(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    AddComponentType(ComponentType{std::move(name), typeid(T),
                                   [](GameObject& go) -> Component& { return go.AddComponent<T>(); }});
    return true;
  }
  template <class T>
  static bool RegisterAsset(std::string name) {
    static_assert(std::is_base_of_v<Asset, T>);
    AddAssetType(AssetType{std::move(name), typeid(T),
                           []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); },
                           [](const Asset& a) -> std::unique_ptr<Asset> {
                             return std::make_unique<T>(static_cast<const T&>(a));
                           }});
    return true;
  }

  static const ComponentType* FindComponent(std::string_view name);
  static const ComponentType* FindComponent(std::type_index type);
  static const AssetType* FindAsset(std::string_view name);
  static const AssetType* FindAsset(std::type_index type);
  static std::vector<std::string> ComponentNames();
  static std::vector<std::string> AssetNames();

 private:
  static void AddComponentType(ComponentType t);
  static void AddAssetType(AssetType t);
};

}  // namespace engine

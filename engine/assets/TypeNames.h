#pragma once
#include <string>
#include <typeinfo>

namespace engine {

class Object;

// Names of C++ types as content knows them: the registered component or asset name when
// there is one, otherwise the readable C++ name.
class TypeNames {
 public:
  static std::string Of(const std::type_info& type);
  static std::string Of(const Object& object);
};

}  // namespace engine

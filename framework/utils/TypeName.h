#pragma once
#include <string>
#include <typeinfo>

namespace Morvane {

// A readable class name for messages and the inspector: the registered content name when the
// class has one, otherwise the demangled C++ name.
std::string TypeName(const std::type_info& type);

}  // namespace Morvane

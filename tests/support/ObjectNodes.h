/*
 * Compares two parsed object trees and reports the first difference with the path of the node it
 * was found in. SameNode walks both trees in parallel, checking a node's own data before its
 * children, and relies on the smaller helpers for poses, components and JSON field values. Order
 * matters throughout: components, overrides and children are matched by index.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ObjectNode.h"

namespace support {

// Two parsed object trees alike in every part a build reads, field values compared with
// their kinds (5 read as unsigned and as signed compare equal as JSON).
inline bool SameJson(const nlohmann::json& a, const nlohmann::json& b) {
  // The library's own == converts between number kinds, so 1 and 1.0 would pass as equal;
  // comparing the types first, at every level, prevents that.
  if (a.type() != b.type()) return false;
  if (a.is_object()) {
    if (a.size() != b.size()) return false;
    // Objects keep their keys sorted, so two with the same keys step through them in the same
    // order, and the equal sizes keep ib in range.
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
      if (ia.key() != ib.key() || !SameJson(*ia, *ib)) return false;
    return true;
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!SameJson(a[i], b[i])) return false;
    return true;
  }
  return a == b;
}

// Exact comparison with no tolerance: both poses are expected to come from the same numbers.
inline bool SamePose(const engine::ObjectPose& a, const engine::ObjectPose& b) {
  return a.active == b.active && a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

inline bool SameComponent(const engine::ComponentNode& a, const engine::ComponentNode& b) {
  return a.type == b.type && a.typeIndex == b.typeIndex && a.add == b.add && a.enabled == b.enabled &&
         SameJson(a.fields, b.fields);
}

inline ::testing::AssertionResult SameNode(const engine::ObjectNode& a, const engine::ObjectNode& b,
                                           const std::string& at = "") {
  // A node without a name is shown by its prefab, so a path reads like "/Town/Door".
  const std::string here = at + "/" + (a.name.empty() ? a.prefab : a.name);
  auto differ = [&](const char* what) {
    return ::testing::AssertionFailure() << here << ": " << what << " differ";
  };
  if (a.name != b.name || a.prefab != b.prefab) return differ("names or prefabs");
  if (!SamePose(a.pose, b.pose)) return differ("poses");
  if (a.components.size() != b.components.size()) return differ("component counts");
  for (std::size_t i = 0; i < a.components.size(); ++i)
    if (!SameComponent(a.components[i], b.components[i])) return differ("components");
  if (a.overrides.size() != b.overrides.size()) return differ("override counts");
  for (std::size_t i = 0; i < a.overrides.size(); ++i) {
    const engine::OverrideNode &x = a.overrides[i], &y = b.overrides[i];
    if (x.path != y.path || x.name != y.name || !SamePose(x.pose, y.pose) ||
        x.components.size() != y.components.size())
      return differ("overrides");
    for (std::size_t c = 0; c < x.components.size(); ++c)
      if (!SameComponent(x.components[c], y.components[c])) return differ("override components");
  }
  if (a.children.size() != b.children.size()) return differ("child counts");
  // The child's result is returned untouched because its message already carries the full path,
  // built up through `here`.
  for (std::size_t i = 0; i < a.children.size(); ++i)
    if (auto r = SameNode(a.children[i], b.children[i], here); !r) return r;
  return ::testing::AssertionSuccess();
}

}  // namespace support

/*
 * Keeps the one list of record types and searches it in order, by tag to create a record and by
 * exact dynamic type to name one.
 */
#include "engine/core/Reflect.h"

#include <algorithm>

namespace engine {

std::vector<RecordTypes::Entry>& RecordTypes::Entries() {
  // Built on first use, so a registration made during static initialisation finds it ready.
  static std::vector<Entry> entries;
  return entries;
}

void RecordTypes::Register(std::string tag, const std::type_info& type, Factory create) {
  auto& all = Entries();
  auto it = std::find_if(all.begin(), all.end(), [&](const Entry& e) { return e.tag == tag; });
  if (it != all.end()) {
    *it = Entry{std::move(tag), &type, create};
    return;
  }
  all.push_back(Entry{std::move(tag), &type, create});
}

const std::string* RecordTypes::TagOf(const std::type_info& type) {
  for (const auto& e : Entries())
    if (*e.type == type) return &e.tag;
  return nullptr;
}

const RecordTypes::Entry* RecordTypes::Find(std::string_view tag) {
  for (const auto& e : Entries())
    if (e.tag == tag) return &e;
  return nullptr;
}

}  // namespace engine

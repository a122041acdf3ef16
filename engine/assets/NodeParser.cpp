/*
 * Turns prefab and scene JSON into node descriptions by two routes. The checked route starts at
 * ParsePrefab or ParseScene, recurses through ParseObject and throws a ContentError that names the
 * file, and the object once one is reached. The quick route starts at QuickPrefab or QuickScene,
 * fills the same nodes while scanning the text and gives up with nullopt at the first fault.
 * Overrides and type lookup are shared, but the rules for keys, names and components are written
 * out in both, so a change to one route needs its match in the other.
 */
#include "engine/assets/NodeParser.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentJson.h"
#include "engine/assets/JsonValues.h"
#include "engine/assets/NameSuggestions.h"
#include "engine/assets/QuickJson.h"
#include "engine/assets/ResourcePath.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

using nlohmann::json;

std::string Quoted(const std::string& s) {
  return "\"" + s + "\"";
}

std::string LastSegment(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The member `key` of an object, to be taken apart, or null.
json* Member(json& j, std::string_view key) {
  // The cast is sound because j itself arrives non-const. The pointer leads into j, which lets
  // callers move values out of the document.
  return const_cast<json*>(ContentJson::Member(j, key));
}

// Every key must be one of `allowed`; the message, and its object path, are only made for a
// key that is not.
template <class Where>
void CheckKeys(const json& object, std::initializer_list<std::string_view> allowed, const Where& where) {
  if (!ContentJson::HasOnlyKeys(object, allowed)) ContentJson::CheckKeys(object, allowed, where());
}

}  // namespace

// For example, file: object "Tank/Turret", where the label is the path of names from the top of
// the file.
std::string NodeParser::Where(const std::string& label) const {
  return file_ + ": object " + Quoted(label);
}

void NodeParser::Fail(const std::string& label, const std::string& message) const {
  throw ContentError(Where(label) + ": " + message);
}

PrefabDescription NodeParser::ParsePrefab(json&& doc) {
  // "type" is accepted here without comparing its value; QuickTop does compare it.
  ContentJson::CheckKeys(doc, {"type", "root"}, file_);
  nlohmann::json* root = Member(doc, "root");
  if (!root) throw ContentError(file_ + ": a prefab needs a \"root\" object");
  PrefabDescription out;
  out.file = file_;
  out.root = ParseObject(*root, "");
  return out;
}

SceneDescription NodeParser::ParseScene(json&& doc) {
  ContentJson::CheckKeys(doc, {"type", "objects"}, file_);
  SceneDescription out;
  out.file = file_;
  nlohmann::json* objects = Member(doc, "objects");
  // A scene without "objects" is simply empty, while a prefab without "root" is an error. QuickTop
  // draws the same line through bodyNeeded.
  if (!objects) return out;
  if (!objects->is_array())
    throw ContentError(file_ + ": \"objects\": expected an array, got " + JsonValues::Describe(*objects));
  for (auto& o : objects->get_ref<json::array_t&>()) out.objects.push_back(ParseObject(o, ""));
  return out;
}

// Reads "prefab" and "name" before anything else, because together they make the label that later
// messages and the children's labels are built on. Component fields are moved out of j, so the
// document must not be read again for them afterwards.
ObjectNode NodeParser::ParseObject(json& j, const std::string& parentLabel) {
  const std::string prefix = parentLabel.empty() ? "" : parentLabel + "/";
  if (!j.is_object()) {
    throw ContentError(file_ + ": " + (parentLabel.empty() ? "" : "object " + Quoted(parentLabel) + ": ") +
                       "expected an object node, got " + JsonValues::Describe(j));
  }
  ObjectNode node;
  const nlohmann::json* prefab = ContentJson::Member(j, "prefab");
  const nlohmann::json* name = ContentJson::Member(j, "name");
  if (name) {
    // "?" takes the place of a name that cannot be used, as in "Tank/?".
    if (!name->is_string())
      Fail(prefix + "?", "\"name\": expected a string, got " + JsonValues::Describe(*name));
    node.name = name->get_ref<const std::string&>();
    // Names are path segments in references and overrides.
    if (node.name.empty()) Fail(prefix + "?", "an object name cannot be empty");
    if (node.name.find('/') != std::string::npos)
      Fail(prefix + node.name, "an object name cannot contain '/'");
  }
  std::string label;
  if (prefab) {
    if (!prefab->is_string())
      Fail(prefix + node.name, "\"prefab\": expected a resource path, got " + JsonValues::Describe(*prefab));
    node.prefab = prefab->get_ref<const std::string&>();
    // An unnamed instance is labelled by its prefab: "props/barrel" gives "barrel". That is for
    // messages only; node.name stays empty, which tells the builder to keep the name of the
    // prefab's own root.
    label = prefix + (node.name.empty() ? LastSegment(node.prefab) : node.name);
    try {
      // Check reports only the path itself, so its error is caught and thrown again with the file
      // and object in front.
      ResourcePath::Check(node.prefab);
    } catch (const ContentError& e) {
      Fail(label, std::string("\"prefab\": ") + e.what());
    }
    // Only an instance may carry "overrides"; in a plain object the shorter list below makes it an
    // unknown key.
    CheckKeys(
        j,
        {"prefab", "name", "active", "position", "rotation", "scale", "overrides", "components", "children"},
        [&] { return Where(label); });
  } else {
    if (!name) Fail(prefix + "?", "an object needs a \"name\" (or a \"prefab\" to nest)");
    label = prefix + node.name;
    CheckKeys(j, {"name", "active", "position", "rotation", "scale", "components", "children"},
              [&] { return Where(label); });
  }
  ParsePose(j, node.pose, label);
  if (nlohmann::json* c = Member(j, "components"); c) ParseComponents(*c, node.components, label);
  ParseChildren(j, node, label);
  if (nlohmann::json* o = Member(j, "overrides"); o) {
    if (!o->is_object())
      Fail(label, "\"overrides\": expected an object keyed by path, got " + JsonValues::Describe(*o));
    // object_t is a sorted map, so overrides are stored in order of their path, not in the order
    // of the file.
    for (auto& [path, value] : o->get_ref<json::object_t&>())
      node.overrides.push_back(ParseOverride(path, value, label));
  }
  return node;
}

void NodeParser::ParseChildren(json& j, ObjectNode& node, const std::string& label) {
  nlohmann::json* children = Member(j, "children");
  if (!children) return;
  if (!children->is_array())
    Fail(label, "\"children\": expected an array, got " + JsonValues::Describe(*children));
  node.children.reserve(children->size());
  // The label goes down as the parent label, so each level of nesting adds one segment to the path
  // in messages.
  for (auto& c : children->get_ref<json::array_t&>()) node.children.push_back(ParseObject(c, label));
}

// A key that is absent leaves its member unset rather than at a default. Instances and overrides
// depend on this: the builder changes only what was given and leaves the rest as the nested prefab
// has it.
void NodeParser::ParsePose(const json& j, ObjectPose& pose, const std::string& label) {
  auto read = [&](const char* key, auto convert, auto& out) {
    const nlohmann::json* it = ContentJson::Member(j, key);
    if (!it) return;
    try {
      out = convert(*it);
    } catch (const ValueError& e) {
      Fail(label, Quoted(key) + ": " + e.what());
    }
  };
  read("active", JsonValues::Bool, pose.active);
  read("position", JsonValues::Vec3, pose.position);
  // The file holds three Euler angles; the node holds the quaternion made from them.
  read(
      "rotation", [](const json& v) { return Transform::FromEuler(JsonValues::Vec3(v)); }, pose.rotation);
  read("scale", JsonValues::Scale, pose.scale);
}

void NodeParser::ParseComponents(json& j, std::vector<ComponentNode>& out, const std::string& label) {
  if (!j.is_array()) Fail(label, "\"components\": expected an array, got " + JsonValues::Describe(j));
  out.reserve(out.size() + j.size());
  for (auto& c : j.get_ref<json::array_t&>()) out.push_back(ParseComponent(c, label));
}

// Needs node.type to be set. It stores the type index and the add function in the node, so the
// builder can create the component or find the one to override without asking the registry again.
const ComponentNode& NodeParser::LookUpType(ComponentNode& node, const std::string& label) {
  const ComponentType* type = TypeRegistry::FindComponent(node.type);
  if (!type) {
    Fail(label, "unknown component type " + Quoted(node.type) +
                    NameSuggestions::Hint(node.type, TypeRegistry::ComponentNames()));
  }
  node.typeIndex = type->type;
  node.add = type->add;
  return node;
}

namespace {
// The part a component entry and a component override share; `where` makes the start of a
// message, only when one is needed.
template <class Where>
void ReadEnabledAndFields(ComponentNode& node, nlohmann::json& j, const Where& where) {
  if (const nlohmann::json* e = ContentJson::Member(j, "enabled"); e) {
    if (!e->is_boolean())
      throw ContentError(where() + ": \"enabled\": expected true or false, got " + JsonValues::Describe(*e));
    // Without the key, enabled stays unset and the component keeps the state it has.
    node.enabled = e->get<bool>();
  }
  if (nlohmann::json* f = Member(j, "fields"); f) {
    if (!f->is_object())
      throw ContentError(where() + ": \"fields\": expected an object, got " + JsonValues::Describe(*f));
    // Moved, not copied, which leaves null behind in the document. When "fields" is absent
    // node.fields stays null, and the builder takes null to mean there is nothing to read.
    node.fields = std::move(*f);
  }
}
}  // namespace

ComponentNode NodeParser::ParseComponent(json& j, const std::string& label) {
  if (!j.is_object()) Fail(label, "a component must be an object, got " + JsonValues::Describe(j));
  const nlohmann::json* type = ContentJson::Member(j, "type");
  if (!type || !type->is_string()) Fail(label, "a component needs a \"type\" string");
  ComponentNode node;
  node.type = type->get_ref<const std::string&>();
  // Captures node by reference, so node.type has to be filled in before a message is made.
  const auto where = [&] { return Where(label) + ": component " + Quoted(node.type); };
  CheckKeys(j, {"type", "enabled", "fields"}, where);
  LookUpType(node, label);
  ReadEnabledAndFields(node, j, where);
  return node;
}

// The type comes from the key, as in "Light": {"enabled": false}, so a "type" member inside the
// value is refused as unknown.
ComponentNode NodeParser::ParseComponentOverride(const std::string& type, json& j, const std::string& label) {
  ComponentNode node;
  node.type = type;
  const auto where = [&] { return Where(label) + ": component " + Quoted(type); };
  if (!j.is_object()) throw ContentError(where() + ": expected an object, got " + JsonValues::Describe(j));
  CheckKeys(j, {"enabled", "fields"}, where);
  LookUpType(node, label);
  ReadEnabledAndFields(node, j, where);
  return node;
}

OverrideNode NodeParser::ParseOverride(const std::string& path, json& j, const std::string& label) {
  OverrideNode node;
  // The root of the prefab is stored under "", so "." is turned into that. On an instance labelled
  // "Tank", "." gives the target "Tank", and "Turret/Gun" gives "Tank/Turret/Gun".
  node.path = path == "." ? "" : path;
  const std::string target = node.path.empty() ? label : label + "/" + node.path;
  if (!node.path.empty() && !ResourcePath::IsValid(node.path))
    Fail(label, "override " + Quoted(path) + ": not a path of object names");
  if (!j.is_object()) Fail(target, "override: expected an object, got " + JsonValues::Describe(j));
  CheckKeys(j, {"name", "active", "position", "rotation", "scale", "components"},
            [&] { return Where(target) + ": override"; });
  if (const nlohmann::json* n = ContentJson::Member(j, "name"); n) {
    // is_string has to come first, since get_ref throws its own error on a value of another type.
    if (!n->is_string() || n->get_ref<const std::string&>().empty() ||
        n->get_ref<const std::string&>().find('/') != std::string::npos)
      Fail(target, "override \"name\": expected a name without '/', got " + JsonValues::Describe(*n));
    node.name = n->get_ref<const std::string&>();
  }
  ParsePose(j, node.pose, target);
  if (nlohmann::json* c = Member(j, "components"); c) {
    if (!c->is_object())
      Fail(target, "override \"components\": expected an object keyed by component type, got " +
                       JsonValues::Describe(*c));
    for (auto& [type, value] : c->get_ref<json::object_t&>())
      node.components.push_back(ParseComponentOverride(type, value, target));
  }
  return node;
}

// The quick reading builds the same nodes as ParseObject from the same values, through the
// same conversions for components, overrides and transforms; it only skips the document of
// the whole file, and with it the object path every message names (it gives up instead).
namespace {

// Three numbers, each as JsonValues::Float takes it (which throws for one out of range).
bool QuickVec3(QuickJson<json>& in, int depth, glm::vec3& out) {
  // The array is one more open container than the caller counted, hence depth + 1 here and for its
  // elements.
  if (depth + 1 > QuickJson<json>::kDepth || !in.Take('[')) return false;
  json e;
  for (int i = 0; i < 3; ++i) {
    // An element must begin like a number, so strings, null and nested arrays give up before Value
    // reads them. A fourth number fails at the closing bracket below.
    if ((i > 0 && !in.Take(',')) || (!in.Next('-') && !in.Digit())) return false;
    if (!in.Value(e, depth + 1)) return false;
    out[i] = JsonValues::Float(e);
  }
  return in.Take(']');
}

}  // namespace

// False means give up, not which fault was found, and leaves node partly filled, so callers must
// drop the whole result. Keys may come in any order, so rules that involve more than one key wait
// until the object is closed.
bool NodeParser::QuickNode(QuickJson<json>& in, int depth, ObjectNode& node) {
  using Reader = QuickJson<json>;
  enum : unsigned {
    kName = 1,
    kPrefab = 2,
    kActive = 4,
    kPosition = 8,
    kRotation = 16,
    kScale = 32,
    kComponents = 64,
    kOverrides = 128,
    kChildren = 256
  };
  if (depth + 1 > Reader::kDepth || !in.Take('{')) return false;
  // Kept as JSON until the end: whether overrides are allowed depends on "prefab", which may still
  // follow.
  json overrides;
  unsigned seen = 0;
  std::string key;
  const bool read = in.Items('}', [&] {
    if (!in.Key(key)) return false;
    // The commonest keys first.
    static constexpr std::pair<std::string_view, unsigned> kKeys[] = {
        {"children", kChildren}, {"name", kName},         {"components", kComponents},
        {"position", kPosition}, {"rotation", kRotation}, {"prefab", kPrefab},
        {"active", kActive},     {"scale", kScale},       {"overrides", kOverrides}};
    unsigned bit = 0;
    for (const auto& [name, keyBit] : kKeys) {
      if (key == name) {
        bit = keyBit;
        break;
      }
    }
    // One bit for each key already read: after "name" and "prefab" seen is 3, so a second "name"
    // (bit 1) is caught. Unknown and repeated keys both go to the checked reading.
    if (bit == 0 || (seen & bit)) return false;
    seen |= bit;
    // Each as ParseObject and ParsePose read it.
    switch (bit) {
      case kName:
        if (!in.Text(node.name) || node.name.empty() || node.name.find('/') != std::string::npos)
          return false;
        break;
      case kPrefab:
        if (!in.Text(node.prefab) || !ResourcePath::IsValid(node.prefab)) return false;
        break;
      case kActive: {
        json a;
        if (!in.Value(a, depth + 1) || !a.is_boolean()) return false;
        node.pose.active = a.get<bool>();
        break;
      }
      case kPosition:
        // emplace creates the vector inside the node, and the numbers are then read straight into
        // it.
        if (!QuickVec3(in, depth + 1, node.pose.position.emplace())) return false;
        break;
      case kRotation: {
        glm::vec3 euler;
        if (!QuickVec3(in, depth + 1, euler)) return false;
        node.pose.rotation = Transform::FromEuler(euler);
        break;
      }
      case kScale:
        // Scale is an array of three or a single number for all axes: 2 becomes (2, 2, 2).
        if (in.Next('[')) {
          if (!QuickVec3(in, depth + 1, node.pose.scale.emplace())) return false;
        } else {
          json n;
          if (!in.Value(n, depth + 1) || !n.is_number()) return false;
          node.pose.scale = glm::vec3(JsonValues::Float(n));
        }
        break;
      case kComponents:
        if (!QuickComponents(in, depth + 1, node.components)) return false;
        break;
      case kOverrides:
        if (!in.Value(overrides, depth + 1)) return false;
        break;
      default:  // children
        // The node's object and its "children" array are two more containers. A node at the top of
        // a scene starts at depth 2, so its children start at 4.
        if (depth + 2 > Reader::kDepth || !in.Take('[')) return false;
        // The new element's reference stays valid during the recursion, which only grows vectors
        // inside that child.
        if (!in.Items(']', [&] { return QuickNode(in, depth + 2, node.children.emplace_back()); }))
          return false;
    }
    return true;
  });
  if (!read) return false;
  // With "prefab" any mix of the keys will do. Without it a name is required and overrides are
  // refused: name with overrides (129) gives up, prefab with overrides (130) passes.
  if (!(seen & kPrefab) && (!(seen & kName) || (seen & kOverrides))) return false;
  if (seen & kOverrides) {
    if (!overrides.is_object()) return false;
    // The empty label does no harm to messages: QuickPrefab and QuickScene swallow whatever is
    // thrown here.
    for (auto& [path, value] : overrides.get_ref<json::object_t&>())
      node.overrides.push_back(ParseOverride(path, value, std::string()));
  }
  return true;
}

// As ParseComponent reads each entry of "components", straight into the node.
bool NodeParser::QuickComponents(QuickJson<json>& in, int depth, std::vector<ComponentNode>& out) {
  using Reader = QuickJson<json>;
  if (depth + 1 > Reader::kDepth || !in.Take('[')) return false;
  std::string key;
  return in.Items(']', [&] {
    if (depth + 2 > Reader::kDepth || !in.Take('{')) return false;
    // Appended before its members are read, so "fields" can be parsed in place. The reference
    // holds because the vector grows again only at the next entry.
    ComponentNode& node = out.emplace_back();
    bool typed = false, enabled = false, fields = false;
    const bool read = in.Items('}', [&] {
      if (!in.Key(key)) return false;
      if (key == "type") {
        if (typed || !in.Text(node.type)) return false;
        typed = true;
      } else if (key == "fields") {
        // Must be an object; a null let through here would look to the builder like absent fields.
        if (fields || !in.Value(node.fields, depth + 2) || !node.fields.is_object()) return false;
        fields = true;
      } else if (key == "enabled") {
        json e;
        if (enabled || !in.Value(e, depth + 2) || !e.is_boolean()) return false;
        node.enabled = e.get<bool>();
        enabled = true;
      } else {
        return false;
      }
      return true;
    });
    // The lookup waits for the end of the entry, since "type" may come after "fields".
    if (!read || !typed) return false;
    // An unknown type throws here, and the checked reading names it.
    LookUpType(node, std::string());
    return true;
  });
}

namespace {

// The top level of a prefab or scene file: its "type", which must be `type`, and the one
// other key `body`, read by `read`. False for anything else.
template <class Read>
bool QuickTop(QuickJson<json>& in, std::string_view type, std::string_view body, bool bodyNeeded,
              const Read& read) {
  if (!in.Take('{')) return false;
  bool typed = false, hasBody = false;
  std::string key;
  const bool members = in.Items('}', [&] {
    if (!in.Key(key)) return false;
    if (key == "type") {
      json t;
      // The 1 counts the top-level object, the only container open here.
      if (typed || !in.Value(t, 1) || !t.is_string() || t.get_ref<const std::string&>() != type) return false;
      typed = true;
    } else if (key == body) {
      if (hasBody || !read()) return false;
      hasBody = true;
    } else {
      return false;
    }
    return true;
  });
  // "type" may follow the body, so it can only be required once all members are read. AtEnd
  // refuses further text after the closing brace.
  return members && typed && (hasBody || !bodyNeeded) && in.AtEnd();
}

}  // namespace

// Catches errors from conversions, overrides and type lookup alike and answers nullopt, dropping
// the partly filled description. The caller then pays for a second, checked reading, but only for
// files this one cannot take.
std::optional<PrefabDescription> NodeParser::QuickPrefab(std::string_view text) {
  try {
    QuickJson<json> in(text);
    PrefabDescription out;
    out.file = file_;
    if (QuickTop(in, "Prefab", "root", true, [&] { return QuickNode(in, 1, out.root); })) return out;
  } catch (const std::exception&) {
    // A fault the checked reading will name.
  }
  return std::nullopt;
}

std::optional<SceneDescription> NodeParser::QuickScene(std::string_view text) {
  try {
    QuickJson<json> in(text);
    SceneDescription out;
    out.file = file_;
    const auto objects = [&] {
      // Depth 2, for the top-level object and the "objects" array; a prefab's root has only the
      // object around it and starts at 1.
      return in.Take('[') && in.Items(']', [&] { return QuickNode(in, 2, out.objects.emplace_back()); });
    };
    if (QuickTop(in, "Scene", "objects", false, objects)) return out;
  } catch (const std::exception&) {
    // A fault the checked reading will name.
  }
  return std::nullopt;
}

}  // namespace engine

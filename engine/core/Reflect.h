#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/core/Macros.h"

namespace engine {

class Object;
class Asset;
class GameObject;
class Component;
class FieldVisitor;

// Every class declares its serialized fields once, as a visit over them. The same
// declaration loads content, clones assets, injects shared objects and feeds the inspector.
// A visit with an empty field name means "this node itself" (list elements, map parts).

// A reference field: Handle<T> or T* where T is an engine object.
class RefSlot {
 public:
  virtual ~RefSlot() = default;
  virtual const std::type_info& Pointee() const = 0;
  virtual bool PointsToAsset() const = 0;  // named by asset path in content
  virtual bool PointsToScene() const = 0;  // a GameObject or component, named by object path
  virtual bool Accepts(const Object* o) const = 0;
  virtual Object* Get() const = 0;
  virtual void Set(Object* o) = 0;  // o must be accepted or null
};

class ListSlot {
 public:
  virtual ~ListSlot() = default;
  virtual std::size_t Size() const = 0;
  virtual void Resize(std::size_t n) = 0;
  virtual void VisitElement(std::size_t i, FieldVisitor& v) = 0;
};

class MapSlot {
 public:
  virtual ~MapSlot() = default;
  virtual std::size_t Size() const = 0;
  virtual void Clear() = 0;
  // Visits the i-th entry in the map's order as the fields "key" and "value".
  virtual void VisitEntry(std::size_t i, FieldVisitor& v) = 0;
  // Visits a fresh "key" and "value" (the visitor fills them), then inserts the pair.
  virtual void AddEntry(FieldVisitor& v) = 0;
};

// A nested plain record (a struct with VisitFields) held by value.
class RecordSlot {
 public:
  virtual ~RecordSlot() = default;
  virtual void VisitFields(FieldVisitor& v) = 0;
};

// An owned polymorphic record (unique_ptr/shared_ptr of a registered record base).
class PolySlot {
 public:
  virtual ~PolySlot() = default;
  virtual std::string TypeTag() const = 0;        // empty when null
  virtual bool Create(std::string_view tag) = 0;  // false for an unknown or unfitting tag
  virtual void Reset() = 0;
  virtual void VisitFields(FieldVisitor& v) = 0;  // of the held record
};

struct EnumInfo {
  std::string_view typeName;
  const EnumEntry* entries;
  std::size_t count;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Value(std::string_view name, bool& v) = 0;
  virtual void Value(std::string_view name, std::int32_t& v) = 0;
  virtual void Value(std::string_view name, float& v) = 0;
  virtual void Value(std::string_view name, std::string& v) = 0;
  virtual void Value(std::string_view name, glm::vec2& v) = 0;
  virtual void Value(std::string_view name, glm::vec3& v) = 0;
  virtual void Value(std::string_view name, glm::vec4& v) = 0;
  virtual void Value(std::string_view name, glm::quat& v) = 0;
  virtual void Enum(std::string_view name, const EnumInfo& info, std::int64_t& v) = 0;
  virtual void Reference(std::string_view name, RefSlot& slot) = 0;
  virtual void List(std::string_view name, ListSlot& slot) = 0;
  virtual void Map(std::string_view name, MapSlot& slot) = 0;
  virtual void Record(std::string_view name, RecordSlot& slot) = 0;
  virtual void Polymorphic(std::string_view name, PolySlot& slot) = 0;
};

// A visitor that ignores every kind it does not override.
class PartialFieldVisitor : public FieldVisitor {
 public:
  void Value(std::string_view, bool&) override {}
  void Value(std::string_view, std::int32_t&) override {}
  void Value(std::string_view, float&) override {}
  void Value(std::string_view, std::string&) override {}
  void Value(std::string_view, glm::vec2&) override {}
  void Value(std::string_view, glm::vec3&) override {}
  void Value(std::string_view, glm::vec4&) override {}
  void Value(std::string_view, glm::quat&) override {}
  void Enum(std::string_view, const EnumInfo&, std::int64_t&) override {}
  void Reference(std::string_view, RefSlot&) override {}
  void List(std::string_view, ListSlot&) override {}
  void Map(std::string_view, MapSlot&) override {}
  void Record(std::string_view, RecordSlot&) override {}
  void Polymorphic(std::string_view, PolySlot&) override {}
};

// Root of polymorphic plain records (held by unique_ptr/shared_ptr and named by a type tag).
class Record {
 public:
  virtual ~Record() = default;
  virtual void VisitFields(FieldVisitor&) {}
};

// Registry of polymorphic record types by tag, filled by ENGINE_REGISTER_RECORD.
class RecordTypes {
 public:
  using Factory = Record* (*)();
  struct Entry {
    std::string tag;
    const std::type_info* type;
    Factory create;
  };
  static void Register(std::string tag, const std::type_info& type, Factory create);
  static const std::string* TagOf(const std::type_info& type);
  static const Entry* Find(std::string_view tag);

 private:
  static std::vector<Entry>& Entries();
};

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
  t.VisitFields(v);
};

template <class T>
void Visit(FieldVisitor& v, std::string_view name, T& value);

namespace detail {

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
  using Pointee = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class T>
struct IsOwner : std::false_type {};
template <class T>
struct IsOwner<std::unique_ptr<T>> : std::true_type {
  using Element = T;
};
template <class T>
struct IsOwner<std::shared_ptr<T>> : std::true_type {
  using Element = T;
};

template <class T>
constexpr bool kAssetType = std::is_base_of_v<Asset, T>;
template <class T>
constexpr bool kSceneType = std::is_base_of_v<GameObject, T> || std::is_base_of_v<Component, T>;

template <class T, class Field>
class RefSlotImpl final : public RefSlot {
 public:
  explicit RefSlotImpl(Field& f) : field_(f) {}
  const std::type_info& Pointee() const override { return typeid(T); }
  bool PointsToAsset() const override { return kAssetType<T>; }
  bool PointsToScene() const override { return kSceneType<T>; }
  bool Accepts(const Object* o) const override { return o && dynamic_cast<const T*>(o) != nullptr; }
  Object* Get() const override {
    if constexpr (IsHandle<Field>::value) {
      return field_.Get();
    } else {
      return field_;
    }
  }
  void Set(Object* o) override {
    T* typed = o ? dynamic_cast<T*>(o) : nullptr;
    if constexpr (IsHandle<Field>::value) {
      field_ = Handle<T>(typed);
    } else {
      field_ = typed;
    }
  }

 private:
  Field& field_;
};

template <class Vec>
class ListSlotImpl final : public ListSlot {
 public:
  explicit ListSlotImpl(Vec& v) : vec_(v) {}
  std::size_t Size() const override { return vec_.size(); }
  void Resize(std::size_t n) override { vec_.resize(n); }
  void VisitElement(std::size_t i, FieldVisitor& v) override {
    if constexpr (std::is_same_v<typename Vec::value_type, bool>) {
      bool b = vec_[i];
      Visit(v, "", b);
      vec_[i] = b;
    } else {
      Visit(v, "", vec_[i]);
    }
  }

 private:
  Vec& vec_;
};

template <class Map>
class MapSlotImpl final : public MapSlot {
 public:
  explicit MapSlotImpl(Map& m) : map_(m) {}
  std::size_t Size() const override { return map_.size(); }
  void Clear() override { map_.clear(); }
  void VisitEntry(std::size_t i, FieldVisitor& v) override {
    auto it = map_.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(i));
    typename Map::key_type key = it->first;
    Visit(v, "key", key);  // keys are read-only: a visitor writing here changes nothing
    Visit(v, "value", it->second);
  }
  void AddEntry(FieldVisitor& v) override {
    typename Map::key_type key{};
    typename Map::mapped_type value{};
    Visit(v, "key", key);
    Visit(v, "value", value);
    map_.insert_or_assign(std::move(key), std::move(value));
  }

 private:
  Map& map_;
};

template <class T>
class RecordSlotImpl final : public RecordSlot {
 public:
  explicit RecordSlotImpl(T& t) : t_(t) {}
  void VisitFields(FieldVisitor& v) override { t_.VisitFields(v); }

 private:
  T& t_;
};

template <class Owner>
class PolySlotImpl final : public PolySlot {
  using Base = typename IsOwner<Owner>::Element;

 public:
  explicit PolySlotImpl(Owner& o) : owner_(o) {}
  std::string TypeTag() const override {
    if (!owner_) return {};
    const std::string* tag = RecordTypes::TagOf(typeid(*owner_));
    return tag ? *tag : std::string();
  }
  bool Create(std::string_view tag) override {
    const RecordTypes::Entry* e = RecordTypes::Find(tag);
    if (!e) return false;
    // The registry creates the concrete type; it must derive from the field's base.
    std::unique_ptr<Record> made(e->create());
    Base* typed = dynamic_cast<Base*>(made.get());
    if (!typed) return false;
    made.release();
    owner_.reset(typed);
    return true;
  }
  void Reset() override { owner_.reset(); }
  void VisitFields(FieldVisitor& v) override {
    if (owner_) owner_->VisitFields(v);
  }

 private:
  Owner& owner_;
};

}  // namespace detail

template <class T>
void Visit(FieldVisitor& v, std::string_view name, T& value) {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<U, bool> || std::is_same_v<U, std::int32_t> || std::is_same_v<U, float> ||
                std::is_same_v<U, std::string> || std::is_same_v<U, glm::vec2> ||
                std::is_same_v<U, glm::vec3> || std::is_same_v<U, glm::vec4> ||
                std::is_same_v<U, glm::quat>) {
    v.Value(name, value);
  } else if constexpr (std::is_enum_v<U>) {
    static_assert(NamedEnum<U>, "declare the enum's names with ENGINE_ENUM_NAMES");
    static constexpr auto entries = EnumEntries<U>();
    static const EnumInfo info{typeid(U).name(), entries.data(), entries.size()};
    std::int64_t raw = static_cast<std::int64_t>(value);
    v.Enum(name, info, raw);
    value = static_cast<U>(raw);
  } else if constexpr (detail::IsHandle<U>::value) {
    detail::RefSlotImpl<typename detail::IsHandle<U>::Pointee, U> slot(value);
    v.Reference(name, slot);
  } else if constexpr (std::is_pointer_v<U> && std::is_base_of_v<Object, std::remove_pointer_t<U>>) {
    detail::RefSlotImpl<std::remove_pointer_t<U>, U> slot(value);
    v.Reference(name, slot);
  } else if constexpr (detail::IsVector<U>::value) {
    detail::ListSlotImpl<U> slot(value);
    v.List(name, slot);
  } else if constexpr (detail::IsMap<U>::value) {
    detail::MapSlotImpl<U> slot(value);
    v.Map(name, slot);
  } else if constexpr (detail::IsOwner<U>::value) {
    detail::PolySlotImpl<U> slot(value);
    v.Polymorphic(name, slot);
  } else if constexpr (HasFields<U>) {
    detail::RecordSlotImpl<U> slot(value);
    v.Record(name, slot);
  } else {
    static_assert(sizeof(U) == 0, "this field type cannot be reflected");
  }
}

}  // namespace engine

#define ENGINE_VISIT_FIELD(v, f) ::engine::Visit(v, #f, f);

// Inside an engine object class: declares its serialized fields after its base's.
#define ENGINE_FIELDS(Base, ...)                                      \
  void VisitFields(::engine::FieldVisitor& engine_visitor) override { \
    Base::VisitFields(engine_visitor);                                \
    ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, engine_visitor, __VA_ARGS__)  \
  }

// Inside a plain record (no engine base): declares its fields.
#define ENGINE_RECORD_FIELDS(...)                                    \
  void VisitFields(::engine::FieldVisitor& engine_visitor) {         \
    ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, engine_visitor, __VA_ARGS__) \
  }

// A polymorphic record base declares its fields as virtual, subclasses override.
#define ENGINE_RECORD_FIELDS_VIRTUAL(...)                            \
  virtual void VisitFields(::engine::FieldVisitor& engine_visitor) { \
    ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, engine_visitor, __VA_ARGS__) \
  }

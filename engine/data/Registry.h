#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/data/Asset.h"
#include "engine/data/Codec.h"
#include "engine/data/TypeInfo.h"

namespace engine::data {

class Registry;

// Adds the authored fields of one registered type. A component gives access to its private
// fields by declaring `static void Reflect(engine::data::TypeBuilder<T>& b);`.
template <class T>
class TypeBuilder {
 public:
  TypeBuilder(Registry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

  // Says what is wrong with an authored value of type V, or nothing when it is fine.
  template <class V>
  using Fault = std::string (*)(const V&);

  // A member of T (or of one of its bases), authored under `name`. A value that `fault` finds
  // wrong is refused at load, reported at the field like a value of the wrong type.
  template <class M, class Owner>
  TypeBuilder& Field(std::string name, M Owner::*member, FieldOptions options = {},
                     Fault<std::type_identity_t<M>> fault = nullptr) {
    static_assert(std::is_base_of_v<Owner, T>, "the member belongs to another type");
    FieldInfo& f = NewField<M>(std::move(name), std::move(options));
    f.bind = [member](FieldWriter value) {
      return FieldWriter{[member, v = std::move(value.write)](void* self, const BuildScope& scope) {
                           v(&(static_cast<T*>(self)->*member), scope);
                         },
                         value.usesScope};
    };
    if (fault)
      f.check = [fault](const FieldWriter& value) {
        M checked{};
        value.write(&checked, BuildScope{});
        return fault(checked);
      };
    f.read = [member](const void* self, const std::function<void(const void*)>& use) {
      use(&(static_cast<const T*>(self)->*member));
    };
    return *this;
  }

  // A value that is not a plain member, such as one whose setter does more than store it.
  template <class V>
  TypeBuilder& Property(std::string name, std::function<V(const T&)> get, std::function<void(T&, V)> set,
                        FieldOptions options = {}) {
    FieldInfo& f = NewField<V>(std::move(name), std::move(options));
    f.bind = [set](FieldWriter value) {
      return FieldWriter{[set, v = std::move(value.write)](void* self, const BuildScope& scope) {
                           V temp{};
                           v(&temp, scope);
                           set(*static_cast<T*>(self), std::move(temp));
                         },
                         value.usesScope};
    };
    f.read = [get](const void* self, const std::function<void(const void*)>& use) {
      const V value = get(*static_cast<const T*>(self));
      use(&value);
    };
    return *this;
  }

  const TypeInfo& Info() const { return info_; }

 private:
  template <class V>
  FieldInfo& NewField(std::string name, FieldOptions options) {
    if (info_.FindField(name)) throw Error(info_.name + ": the field " + name + " is registered twice");
    FieldInfo& f = info_.fields.emplace_back();
    f.name = std::move(name);
    f.options = std::move(options);
    Codec<V>::Describe(f, registry_);
    f.codec = &Codec<V>::Value();
    return f;
  }

  Registry& registry_;
  TypeInfo& info_;
};

// Every type that data files can name: components, data assets, records and enums. Each module
// registers its own through a plain function (engine::<module>::RegisterTypes); the app, the
// benches and the tests register them all with engine::RegisterEngineTypes and the game's with
// game::RegisterTypes. Registering a type again starts its entry afresh.
class Registry {
 public:
  static Registry& Global();

  template <class T>
  TypeBuilder<T> Component(std::string typeName) {
    static_assert(std::is_base_of_v<engine::Component, T> && std::is_default_constructible_v<T>,
                  "a registered component derives from engine::Component and is default-constructible");
    TypeInfo& info = Add(std::move(typeName), TypeKind::Component, typeid(T));
    info.newComponent = [] { return std::unique_ptr<engine::Component>(std::make_unique<T>()); };
    info.componentSelf = [](engine::Component& c) -> void* { return &static_cast<T&>(c); };
    info.componentSelfConst = [](const engine::Component& c) -> const void* { return &static_cast<const T&>(c); };
    info.throwNull = [] { throw static_cast<T*>(nullptr); };
    return TypeBuilder<T>(*this, info);
  }
  template <class T>
  TypeBuilder<T> Component(std::string typeName, void (*reflect)(TypeBuilder<T>&)) {
    auto builder = Component<T>(std::move(typeName));
    reflect(builder);
    return builder;
  }

  template <class T>
  TypeBuilder<T> Asset(std::string typeName) {
    static_assert(std::is_base_of_v<data::Asset, T> && std::is_default_constructible_v<T>,
                  "a registered asset derives from engine::data::Asset and is default-constructible");
    TypeInfo& info = Add(std::move(typeName), TypeKind::Asset, typeid(T));
    info.newAsset = [] { return std::unique_ptr<data::Asset>(std::make_unique<T>()); };
    info.assetSelf = [](data::Asset& a) -> void* { return &static_cast<T&>(a); };
    info.throwNull = [] { throw static_cast<T*>(nullptr); };
    return TypeBuilder<T>(*this, info);
  }
  template <class T>
  TypeBuilder<T> Asset(std::string typeName, void (*reflect)(TypeBuilder<T>&)) {
    auto builder = Asset<T>(std::move(typeName));
    reflect(builder);
    return builder;
  }

  // A plain struct held by value in fields and lists; register it before the fields using it.
  template <class T>
  TypeBuilder<T> Record(std::string typeName) {
    static_assert(std::is_class_v<T> && std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>,
                  "a record is a default-constructible, copyable struct");
    return TypeBuilder<T>(*this, Add(std::move(typeName), TypeKind::Record, typeid(T)));
  }
  template <class T>
  TypeBuilder<T> Record(std::string typeName, void (*reflect)(TypeBuilder<T>&)) {
    auto builder = Record<T>(std::move(typeName));
    reflect(builder);
    return builder;
  }

  // An enum authored by name; register it before the fields using it.
  template <class E>
  void Enum(std::string typeName, std::vector<std::pair<std::string, int>> values) {
    static_assert(std::is_enum_v<E>);
    Add(std::move(typeName), TypeKind::Enum, typeid(E)).enumValues = std::move(values);
  }

  const TypeInfo* Find(std::string_view typeName) const;
  const TypeInfo* Find(std::type_index type) const;
  // In the order they were first registered.
  const std::vector<const TypeInfo*>& Types() const { return order_; }

 private:
  TypeInfo& Add(std::string name, TypeKind kind, std::type_index type);

  std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::vector<const TypeInfo*> order_;
};

}  // namespace engine::data

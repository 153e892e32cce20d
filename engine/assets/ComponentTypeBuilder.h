#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/assets/ComponentType.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/SettingValue.h"

namespace mm {

namespace detail {

template <class F>
struct SetterValue {
    using Type = void;
};
template <class R, class C, class V>
struct SetterValue<R (C::*)(V)> {
    using Type = std::remove_cvref_t<V>;
};

}  // namespace detail

// Declares the settings and animatable properties of component type T:
//
//     registry.Add<BoxCollider>("BoxCollider")
//         .Setting("size", &BoxCollider::SetSize)
//         .Setting<bool>("isTrigger", [](BoxCollider& c, bool v) { c.SetIsTrigger(v); })
//         .Animatable<Vector3>("size", &BoxCollider::Size, &BoxCollider::SetSize);
//
// A setter's value type (SettingValue) decides how the JSON is read: numbers, strings, vectors,
// colours, Euler rotations, lists, asset names (std::shared_ptr<A>), and paths inside the tree
// (Ref<T>, std::vector<Ref<T>>), which are resolved in each new tree.
template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : _type(&type) {}

    ComponentType& Type() const { return *_type; }

    // `set` is a member setter (value type deduced) or a callable (T&, V) with V given.
    template <class V = void, class F>
    ComponentTypeBuilder& Setting(std::string field, F set) {
        using Value = std::conditional_t<std::is_void_v<V>, typename detail::SetterValue<F>::Type,
                                         std::remove_cvref_t<V>>;
        static_assert(!std::is_void_v<Value>,
                      "ComponentTypeBuilder::Setting: give the value type of a callable setter, "
                      "Setting<V>(field, callable)");
        _type->AddSetting(field, MakeParser<Value>(_type->Name() + "." + field, std::move(set)));
        return *this;
    }

    // `get` is callable on const T& and returns V; `set` is callable with (T&, V).
    template <class V, class G, class S>
    ComponentTypeBuilder& Animatable(std::string name, G get, S set) {
        PropertyAccessor<V> accessor{[get = std::move(get)](const Component& c) -> V {
                                         return std::invoke(get, static_cast<const T&>(c));
                                     },
                                     [set = std::move(set)](Component& c, const V& v) {
                                         std::invoke(set, static_cast<T&>(c), v);
                                     }};
        _type->AddProperty(std::move(name), std::move(accessor));
        return *this;
    }

    ComponentTypeBuilder& Extends(const ComponentType& base) {
        _type->Inherit(base);
        return *this;
    }

private:
    // `field` is the name errors give: "Type.setting".
    template <class Value, class F>
    static SettingParser MakeParser(std::string field, F set) {
        return [field = std::move(field), set = std::move(set)](
                   const nlohmann::json& json, ReadContext& context) -> SettingApplier {
            if constexpr (ReferenceSetting<Value>) {
                auto path = SettingValue<Value>::Read(json, context);
                return [set, path = std::move(path), file = context.File(),
                        objectPath = context.ObjectPath(),
                        field](Component& c, const BuildContext& build) {
                    try {
                        std::invoke(set, static_cast<T&>(c),
                                    SettingValue<Value>::Resolve(path, build));
                    } catch (const SettingError& e) {
                        throw LoadError(file, objectPath, field, e.what());
                    }
                };
            } else {
                auto value = SettingValue<Value>::Read(json, context);
                return [set, value = std::move(value)](Component& c, const BuildContext&) {
                    std::invoke(set, static_cast<T&>(c), value);
                };
            }
        };
    }

    ComponentType* _type;
};

}  // namespace mm

/*
 * Maps C++ setting types to their JSON form through specializations of SettingValue, picked at
 * compile time; a type without one does not compile, as the primary template is only declared.
 * Plain types turn JSON straight into the value in Read. References take two steps: Read yields a
 * Path that can be kept, and Resolve turns it into Refs against the BuildContext of one tree.
 * Errors are SettingErrors without a file or field, which the caller has to add.
 */
#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/BuildContext.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/ReadContext.h"
#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/TypeName.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace mm {

// How a setting of type V is written in JSON. Read throws SettingError on a malformed value.
// Plain values are read once; references inside the tree are read as paths and resolved on
// each build (IsReference), so that every copy points into its own tree.
template <class V>
struct SettingValue;

namespace detail {

float ReadFloat(const nlohmann::json& value);
// An array of exactly `count` numbers.
std::vector<float> ReadFloats(const nlohmann::json& value, std::size_t count);
// Checks only that the value is a string. Whether the path leads anywhere shows when ResolveOne
// runs against a built tree.
std::string ReadPath(const nlohmann::json& value);
// Being noreturn, it lets ResolveOne use its pointers after the null checks without another
// branch.
[[noreturn]] void FailReference(const std::string& path, std::string_view what);

// Finds the object at `path` first, then picks what T asks for. It does not return null: a missing
// object or component throws a SettingError naming the path. The result is a plain pointer into
// the tree behind `context`, which keeps ownership.
template <class T>
T* ResolveOne(const std::string& path, const BuildContext& context) {
    SceneObject* object = context.FindObject(path);
    if (object == nullptr) {
        FailReference(path, "object");
    }
    // The object itself and its transform are reached without a component lookup, so they need
    // their own branches; `if constexpr` keeps GetComponent from being instantiated for them.
    if constexpr (std::is_same_v<T, SceneObject>) {
        return object;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return &object->GetTransform();
    } else {
        T* found = object->GetComponent<T>();
        if (found == nullptr) {
            FailReference(path, TypeName<T>());
        }
        return found;
    }
}

}  // namespace detail

template <>
struct SettingValue<bool> {
    static bool Read(const nlohmann::json& value, ReadContext&) {
        if (!value.is_boolean()) {
            throw SettingError("expected true or false");
        }
        return value.get<bool>();
    }
};

template <>
struct SettingValue<int> {
    static int Read(const nlohmann::json& value, ReadContext&) {
        // Goes by how the number is written: 2 is accepted, while 2.0 is stored as floating point
        // and refused.
        if (!value.is_number_integer()) {
            throw SettingError("expected a whole number");
        }
        // The JSON library keeps non-negative parsed integers as unsigned. They need their own
        // check, because reading 18446744073709551615 as a signed 64-bit value would wrap to -1
        // and pass the range test below.
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                throw SettingError("the number is out of range");
            }
            return static_cast<int>(value.get<std::uint64_t>());
        }
        // Reached for numbers stored as signed, which is how the parser keeps negative ones. The
        // comparison is made in 64 bits, before narrowing.
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            throw SettingError("the number is out of range");
        }
        return static_cast<int>(number);
    }
};

template <>
struct SettingValue<float> {
    static float Read(const nlohmann::json& value, ReadContext&) {
        return detail::ReadFloat(value);
    }
};

template <>
struct SettingValue<std::string> {
    static std::string Read(const nlohmann::json& value, ReadContext&) {
        if (!value.is_string()) {
            throw SettingError("expected a string");
        }
        return value.get<std::string>();
    }
};

template <>
struct SettingValue<Vector2> {
    static Vector2 Read(const nlohmann::json& value, ReadContext&) {
        const auto v = detail::ReadFloats(value, 2);
        return {v[0], v[1]};
    }
};

template <>
struct SettingValue<Vector3> {
    static Vector3 Read(const nlohmann::json& value, ReadContext&) {
        const auto v = detail::ReadFloats(value, 3);
        return {v[0], v[1], v[2]};
    }
};

template <>
struct SettingValue<Vector4> {
    static Vector4 Read(const nlohmann::json& value, ReadContext&) {
        const auto v = detail::ReadFloats(value, 4);
        return {v[0], v[1], v[2], v[3]};
    }
};

// {"center": [x, y, z], "size": [x, y, z]}.
template <>
struct SettingValue<Bounds> {
    static Bounds Read(const nlohmann::json& value, ReadContext& context);
};

// Euler angles in degrees, [x, y, z].
template <>
struct SettingValue<Quaternion> {
    // Takes three angles, not four quaternion components: [0, 90, 0] is a quarter turn about y,
    // and a list of four is refused.
    static Quaternion Read(const nlohmann::json& value, ReadContext&) {
        const auto v = detail::ReadFloats(value, 3);
        return Quaternion::Euler(v[0], v[1], v[2]);
    }
};

// [r, g, b], [r, g, b, a] (0..1) or "#RRGGBB" / "#RRGGBBAA".
template <>
struct SettingValue<Color> {
    static Color Read(const nlohmann::json& value, ReadContext& context);
};

// Reads each item with the element type's own SettingValue, so lists can nest. An empty list is
// valid and gives an empty vector.
template <class V>
struct SettingValue<std::vector<V>> {
    static std::vector<V> Read(const nlohmann::json& value, ReadContext& context) {
        if (!value.is_array()) {
            throw SettingError("expected a list");
        }
        std::vector<V> items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            // Rethrowing with the index shows which item failed. Nested lists stack their
            // prefixes, as in "item 1: item 0: expected a number".
            try {
                items.push_back(SettingValue<V>::Read(value[i], context));
            } catch (const SettingError& e) {
                throw SettingError("item " + std::to_string(i) + ": " + e.what());
            }
        }
        return items;
    }
};

// An asset by name ("Cheese", "Materials/Wall" ...), looked up in the asset store when read.
template <class A>
struct SettingValue<std::shared_ptr<A>> {
    static std::shared_ptr<A> Read(const nlohmann::json& value, ReadContext& context) {
        if (!value.is_string()) {
            throw SettingError("expected an asset name");
        }
        // The store is asked for the non-const type, so settings of type shared_ptr<A> and
        // shared_ptr<const A> look up the same asset type; the result converts to the const
        // pointer where needed.
        return context.Assets().Get<std::remove_const_t<A>>(value.get<std::string>());
    }
};

// An object, transform or component inside the tree, by path from the template's root.
template <class T>
struct SettingValue<Ref<T>> {
    static constexpr bool IsReference = true;
    using Path = std::string;

    static Path Read(const nlohmann::json& value, ReadContext&) { return detail::ReadPath(value); }
    static Ref<T> Resolve(const Path& path, const BuildContext& context) {
        return Ref<T>(detail::ResolveOne<T>(path, context));
    }
};

// More specialized than the plain vector version above, so the compiler prefers it for lists of
// Ref. That matters because Ref items have to stay paths until a tree exists.
template <class T>
struct SettingValue<std::vector<Ref<T>>> {
    static constexpr bool IsReference = true;
    using Path = std::vector<std::string>;

    static Path Read(const nlohmann::json& value, ReadContext&) {
        if (!value.is_array()) {
            throw SettingError("expected a list of paths");
        }
        Path paths;
        for (const auto& item : value) {
            paths.push_back(detail::ReadPath(item));
        }
        return paths;
    }
    // Keeps the order of the paths, duplicates included. One path that cannot be resolved throws
    // and gives up the whole list.
    static std::vector<Ref<T>> Resolve(const Path& paths, const BuildContext& context) {
        std::vector<Ref<T>> refs;
        refs.reserve(paths.size());
        for (const auto& path : paths) {
            refs.emplace_back(detail::ResolveOne<T>(path, context));
        }
        return refs;
    }
};

// For plain types SettingValue<V> has no IsReference member, which makes the concept false rather
// than an error. Code can therefore branch on it to choose between a value that is final after
// Read and one that needs Resolve.
template <class V>
concept ReferenceSetting = SettingValue<V>::IsReference;

}  // namespace mm

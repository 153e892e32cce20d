#pragma once

#include <functional>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace mm {

class Component;

// Reads and writes one animatable value of a component, such as a graphic's "color".
template <class V>
struct PropertyAccessor {
    std::function<V(const Component&)> Get;
    std::function<void(Component&, const V&)> Set;
};

using AnimatableProperty = std::variant<PropertyAccessor<float>, PropertyAccessor<bool>,
                                        PropertyAccessor<Color>, PropertyAccessor<Vector3>>;

}  // namespace mm

#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

namespace mm {
class SceneObject;
}

namespace mm::game {

// Counts scene objects, whole trees at a time.
class ObjectCensus {
public:
    ObjectCensus() = delete;

    // Every object in the trees of `roots`.
    static std::size_t Count(const std::vector<SceneObject*>& roots);
    // Every object in the trees of `roots` but the trees of `left`, wherever they hang. Counted
    // by walking rather than as a difference, so that an object of `left` outside `roots` (one
    // being unloaded, or listed twice) cannot take the figure below zero.
    static std::size_t CountOutside(const std::vector<SceneObject*>& roots,
                                    const std::unordered_set<const SceneObject*>& left);
};

}  // namespace mm::game

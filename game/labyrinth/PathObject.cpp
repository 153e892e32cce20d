/*
 * Measures a path object's depth along z and draws one of its location variations. The draw works
 * on whatever list the virtual LocationVariations returns, so a kind without its own list fails
 * with the base's exception.
 */
#include "game/labyrinth/PathObject.h"

#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/helpers/ApplicationError.h"

namespace mm::game {

const LocationVariationList& PathObject::LocationVariations() const {
    throw std::logic_error("PathObject::LocationVariations: not implemented by " + ToString() +
                           "; every path-object kind gives its own list");
}

float PathObject::GetExtentOnZ() const {
    if (const auto* renderer = GetComponent<Renderer>()) {
        // These bounds follow the world axes, so turning the object changes the result: a box of 2
        // by 4 in x and z gives 2, and after a quarter turn about y it gives 1.
        return renderer->WorldBounds().extents.z;
    }
    if (const auto* collider = GetComponent<Collider>()) {
        return collider->Bounds().extents.z;
    }
    throw ApplicationError("No renderer nor collider attached!");
}

const ITransformVariation& PathObject::GetRandomLocationVariation() const {
    const LocationVariationList& variations = LocationVariations();
    if (variations.empty()) {
        throw std::logic_error("PathObject::GetRandomLocationVariation: " + ToString() +
                               " has no location variations");
    }
    // Relies on the integer draw leaving out its upper bound: three variations give index 0, 1 or
    // 2.
    return *variations[static_cast<std::size_t>(
        Random::Range(0, static_cast<int>(variations.size())))];
}

float PathObject::FirstRendererExtentOnZ() const {
    if (const auto* renderer = GetComponentInChildren<Renderer>()) {
        return renderer->WorldBounds().extents.z;
    }
    // The qualified name bypasses the virtual call; otherwise an override of GetExtentOnZ built on
    // this method would call itself without end.
    return PathObject::GetExtentOnZ();
}

}  // namespace mm::game

#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "game/collidables/Collidable.h"
#include "game/labyrinth/ITransformVariation.h"

namespace mm::game {

using LocationVariationList = std::vector<std::shared_ptr<const ITransformVariation>>;

// Base of everything placed in a container slot: obstacles and bonus coin groups. Each kind
// gives where in the container's cross-section it may stand and how it may be turned.
class PathObject : public Collidable {
public:
    // The base has none: every concrete kind gives its own list (std::logic_error here).
    virtual const LocationVariationList& LocationVariations() const;
    // The z half-extent of the world bounds of the object's own renderer, else of its own
    // collider; ApplicationError "No renderer nor collider attached!" without either.
    virtual float GetExtentOnZ() const;

    // One variation drawn uniformly; an empty list is a std::logic_error.
    const ITransformVariation& GetRandomLocationVariation() const;

protected:
    // A kind's table of variations, made once by the kind and never changed.
    template <class Variation>
    static LocationVariationList MakeVariations(std::initializer_list<Variation> rows) {
        LocationVariationList variations;
        variations.reserve(rows.size());
        for (const Variation& row : rows) {
            variations.push_back(std::make_shared<const Variation>(row));
        }
        return variations;
    }

    // The z half-extent of the first renderer on the object or below it, else the base rule.
    float FirstRendererExtentOnZ() const;
};

}  // namespace mm::game

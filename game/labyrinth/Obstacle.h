#pragma once

#include "engine/core/Vector3.h"
#include "game/labyrinth/ObstacleTransformVariation.h"
#include "game/labyrinth/PathObject.h"

namespace mm::game {

// Base of every obstacle kind. Its variations also give where the coin of an extended obstacle
// sits. It reports its collision on every physics step while the contact lasts, so that the run
// can turn a long scrape into repeated hits.
class Obstacle : public PathObject {
public:
    // The coin's place relative to the obstacle (see PathObjectPlacement).
    static bool GenerateCoinTransform(const ObstacleTransformVariation* variation,
                                      const Vector3& defaultPosition, Vector3& coinPosition);

    void OnCollisionEnter(const Collision& collision) override {
        ReportCollision(collision, *this);
    }
    void OnCollisionStay(const Collision& collision) override { ReportCollision(collision, *this); }
};

}  // namespace mm::game

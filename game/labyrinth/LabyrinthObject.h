#pragma once

#include <optional>

#include "engine/core/Vector3.h"
#include "game/collidables/Collidable.h"

namespace mm::game {

// Base of the labyrinth's pieces (boxes and containers). Pieces run along their local -z axis
// and are measured along local z.
class LabyrinthObject : public Collidable {
public:
    virtual bool Rotated() const = 0;
    // 2 × the local z extent of the piece's own mesh, measured once. Templates are measured too,
    // so the cache also fills on them.
    virtual float LocalLengthOnZ();

    static constexpr Vector3 Forward() { return {0, 0, -1}; }

protected:
    float MeasuredLength(const SceneObject& piece);

private:
    std::optional<float> _objectLength;
};

}  // namespace mm::game

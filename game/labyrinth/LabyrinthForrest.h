#pragma once

#include "engine/scene/Ref.h"
#include "game/labyrinth/LabyrinthBox.h"

namespace mm::game {

// A forest box: its length is the depth of its terrain piece, not of its own mesh.
class LabyrinthForrest : public LabyrinthBox {
public:
    Ref<SceneObject> Terrain;

    float LocalLengthOnZ() override;
};

}  // namespace mm::game

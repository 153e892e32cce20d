#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace mm::game {

// The world round the runway: the ground under it to the horizon and the stage's light, fog and
// sky. It keeps under the mouse, and shows the forest's or the cardboard's set as the boxes the
// run lays belong to one stage or the other (the forest's before the first box).
class StageBackdrop final : public Component {
public:
    Ref<SceneObject> Forest;
    Ref<SceneObject> Cardboard;

    // Whether the cardboard's set shows.
    bool ShowsCardboard() const { return _cardboard; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void show(bool cardboard);

    bool _cardboard = false;
    float _height = 0.0f;
};

}  // namespace mm::game

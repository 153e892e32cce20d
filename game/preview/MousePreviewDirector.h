#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/input/IInputImplementator.h"

namespace mm::game {

class Player;

// The MousePreview scene's loop, played on its mouse: standing, walking, running, hops, a full
// jump, dizziness, faster running and the shield, over again every 19 seconds. It is also the
// steering the mouse reads, found by the input listener when the director starts.
class MousePreviewDirector final : public Component, public IInputImplementator {
public:
    static constexpr float LoopSeconds = 19.0f;

    Ref<Player> Mouse;

    float GetHorizontal() override { return 0; }
    bool GetJump() override { return _time < _jumpUntil; }

protected:
    void Start() override;
    void Update() override;

private:
    struct Beat;

    void play(const Beat& beat, Player& mouse);

    float _time = 0;
    float _jumpUntil = 0;
};

}  // namespace mm::game

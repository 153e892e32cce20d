#include "game/preview/MousePreviewDirector.h"

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/input/InputListener.h"
#include "game/run/Player.h"

namespace mm::game {

// One moment of the loop: from `At` seconds on, the mouse runs at `Speed`; a jump input of
// `Jump` seconds starts there; dizziness and the shield switch as given.
struct MousePreviewDirector::Beat {
    float At;
    float Speed;
    float Jump = 0;
    bool Dizzy = false;
    float Shield = 0;
};

namespace {

// A swipe's jump pulse: a hop.
constexpr float SwipePulse = 0.11f;

}  // namespace

void MousePreviewDirector::Start() {
    InputListener::ScanForControls(*GetSceneObject().GetScene());
    InputListener::EnableKeys();
}

void MousePreviewDirector::Update() {
    static const Beat s_beats[] = {
        {0.0f, 0},
        {1.5f, 1.5f},
        {4.0f, 3.5f},
        {5.5f, 3.5f, SwipePulse},
        {7.0f, 3.5f, SwipePulse},
        {8.5f, 3.5f, 0.6f},
        {11.0f, 3.5f, 0, true},
        {13.0f, 4.1f},
        {13.5f, 4.1f, 0, false, 5},
        {16.0f, 4.1f, SwipePulse},
    };
    Player* mouse = Mouse.Get();
    if (mouse == nullptr) {
        return;
    }
    const float previous = _time;
    _time += Time::DeltaTime();
    if (_time >= LoopSeconds) {
        mouse->ResetPlayer();
        _time = 0;
        _jumpUntil = 0;
        return;
    }
    for (const Beat& beat : s_beats) {
        if (beat.At > previous && beat.At <= _time) {
            play(beat, *mouse);
        }
    }
}

void MousePreviewDirector::play(const Beat& beat, Player& mouse) {
    mouse.Speed = beat.Speed;
    if (beat.Jump > 0) {
        _jumpUntil = _time + beat.Jump;
    }
    mouse.SetDizzy(beat.Dizzy);
    if (beat.Shield > 0) {
        mouse.Invincible().ActiveFor(beat.Shield);
    }
}

}  // namespace mm::game

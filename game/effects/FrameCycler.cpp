/*
 * Picks the frame from the clock on each update, so no position is stored that could drift.
 * Without frames the image is left alone.
 */
#include "game/effects/FrameCycler.h"

#include <cmath>

#include "engine/loop/Time.h"

namespace mm::game {

int FrameCycler::FrameAt(float realtimeSinceStartup) const {
    if (Frames.empty()) {
        return -1;
    }
    const auto count = static_cast<long long>(Frames.size());
    const auto frame = static_cast<long long>(std::floor(realtimeSinceStartup * FPS));
    // With 10 frames at 24 FPS, 0.5 s is frame 12 and shows 2; the second modulo turns -1 into 9.
    return static_cast<int>(((frame % count) + count) % count);
}

void FrameCycler::Awake() {
    _image = Ref<Image>(GetComponent<Image>());
}

void FrameCycler::Update() {
    Image* image = _image.Get();
    const int frame = FrameAt(Time::RealtimeSinceStartup());
    if (image != nullptr && frame >= 0) {
        image->SetSprite(Frames[static_cast<std::size_t>(frame)]);
    }
}

}  // namespace mm::game

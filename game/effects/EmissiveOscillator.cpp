/*
 * Derives the emission colour from game time alone, so several of these pulse in step.
 */
#include "game/effects/EmissiveOscillator.h"

#include <cmath>

#include "engine/core/Color.h"
#include "engine/loop/Time.h"

namespace mm::game {

void EmissiveOscillator::Start() {
    _emissiveRenderer = Ref<MeshRenderer>(GetComponent<MeshRenderer>());
}

void EmissiveOscillator::Update() {
    MeshRenderer* renderer = _emissiveRenderer.Get();
    if (renderer == nullptr) {
        return;
    }
    // Moves the sine from -1..1 to 0..1: at 0.5 s t is 1, which is black, and at 1.5 s it is 0,
    // which is white.
    const float t = std::sin(Time::GameTime() * 3.1415927f) * 0.5f + 0.5f;
    renderer->GetMaterial().SetColor(EmissionProperty,
                                     Color::Lerp(Color::white(), Color::black(), t));
}

}  // namespace mm::game

#pragma once

#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/presentation/popups/Notification.h"

namespace mm::game {

// Flashes a combo reward ("+5") over the run with a burst of particles, for exactly one particle
// lifetime of real time; the text shows only meanwhile. It has no canvas group, so it never
// reads as shown.
class CollectIndicator : public Notification {
public:
    Ref<Text> Indicator;

protected:
    void Awake() override;
    // Particles instead of an animation, whatever `animate`.
    void Open(bool animate) override;
    void Close(bool animate) override;
    // Ignores the condition: the particles' start lifetime is the condition.
    FrameTask ShowCore(std::string text, FrameTask showCondition) override;

private:
    void showText(bool shown);

    Ref<ParticleSystem> _particle;
};

}  // namespace mm::game

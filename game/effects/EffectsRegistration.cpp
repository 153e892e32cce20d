#include "game/effects/EffectsRegistration.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "game/effects/ChangeColor.h"
#include "game/effects/EmissiveOscillator.h"
#include "game/effects/FrameCycler.h"
#include "game/effects/ObjectPoser.h"
#include "game/effects/ParticleBlinking.h"
#include "game/effects/RendererBlinking.h"
#include "game/effects/SimpleRotate.h"
#include "game/effects/SkinnedObjectBlinking.h"
#include "game/effects/UiBlinking.h"

namespace mm::game {

namespace {

template <class T>
void AddBlinking(ComponentRegistry& registry, std::string name) {
    registry.Add<T>(std::move(name))
        .template Setting<int>("Ton", [](T& blinking, int ton) { blinking.Ton = ton; })
        .template Setting<int>("Toff", [](T& blinking, int toff) { blinking.Toff = toff; });
}

}  // namespace

void RegisterEffectsComponents(ComponentRegistry& registry) {
    AddBlinking<RendererBlinking<>>(registry, "RendererBlinking");
    AddBlinking<ParticleBlinking>(registry, "ParticleBlinking");
    AddBlinking<SkinnedObjectBlinking>(registry, "SkinnedObjectBlinking");
    AddBlinking<UiBlinking>(registry, "UiBlinking");
    registry.Add<SimpleRotate>("SimpleRotate");
    registry.Add<EmissiveOscillator>("EmissiveOscillator");
    registry.Add<ObjectPoser>("ObjectPoser")
        .Setting<std::string>(
            "AnimationName",
            [](ObjectPoser& poser, std::string name) { poser.AnimationName = std::move(name); })
        .Setting<int>("Layer", [](ObjectPoser& poser, int layer) { poser.Layer = layer; })
        .Setting<float>("NormalizedAnimationTime", [](ObjectPoser& poser, float time) {
            poser.NormalizedAnimationTime = time;
        });
    registry.Add<FrameCycler>("FrameCycler")
        .Setting<float>("FPS", [](FrameCycler& cycler, float fps) { cycler.FPS = fps; })
        .Setting<std::vector<std::shared_ptr<Sprite>>>(
            "Frames", [](FrameCycler& cycler, std::vector<std::shared_ptr<Sprite>> frames) {
                cycler.Frames.assign(frames.begin(), frames.end());
            });
    registry.Add<ChangeColor>("ChangeColor")
        .Setting<mm::Color>("Color",
                            [](ChangeColor& change, mm::Color color) { change.Color = color; });
}

}  // namespace mm::game

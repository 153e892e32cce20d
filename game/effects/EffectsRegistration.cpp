/*
 * Ties the component names used by templates and scenes to the effect classes, and gives each
 * setting a function that writes the value into a field. RegisterEffectsComponents is the way in:
 * it runs the helpers for the image effects and the development tools, then adds the blinking
 * components and the small single effects. The setting functions assign without checking, so a
 * range is enforced only where the value is used. Data refers to these strings, so renaming one
 * means changing that data too.
 */
#include "game/effects/EffectsRegistration.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "game/effects/BloomColor.h"
#include "game/effects/BloomEffect.h"
#include "game/effects/ChangeColor.h"
#include "game/effects/DebugText.h"
#include "game/effects/DeferredFogEffect.h"
#include "game/effects/EmissiveOscillator.h"
#include "game/effects/FpsDisplay.h"
#include "game/effects/FrameCycler.h"
#include "game/effects/GUIHelper.h"
#include "game/effects/ObjectPoser.h"
#include "game/effects/ParticleBlinking.h"
#include "game/effects/RendererBlinking.h"
#include "game/effects/Screenshot.h"
#include "game/effects/ScreenshotShortcut.h"
#include "game/effects/SimpleRotate.h"
#include "game/effects/SkinnedObjectBlinking.h"
#include "game/effects/TestGui.h"
#include "game/effects/UiBlinking.h"

namespace mm::game {

namespace {

// T needs public Ton and Toff fields, which BlinkingBase supplies. Both count physics steps: 4 and
// 2 show a member for four steps and hide it for two.
template <class T>
void AddBlinking(ComponentRegistry& registry, std::string name) {
    // The type that Add returns depends on T, so the calls on it need the `template` keyword.
    registry.Add<T>(std::move(name))
        .template Setting<int>("Ton", [](T& blinking, int ton) { blinking.Ton = ton; })
        .template Setting<int>("Toff", [](T& blinking, int toff) { blinking.Toff = toff; });
}

using ShaderSetting = std::shared_ptr<Shader>;

// Each effect here starts with a null shader. If none is set, BloomEffect and DeferredFogEffect
// pass the picture on unchanged, while BloomColor disables itself in its Start.
void AddImageEffects(ComponentRegistry& registry) {
    // Iterations is stored as given and clamped to 1..16 when drawing, so 0 acts like 1 and 40
    // like 16.
    registry.Add<BloomEffect>("BloomEffect")
        .Setting<ShaderSetting>("bloomShader",
                                [](BloomEffect& bloom, ShaderSetting s) { bloom.BloomShader = s; })
        .Setting<float>("intensity", [](BloomEffect& bloom, float v) { bloom.Intensity = v; })
        .Setting<int>("iterations", [](BloomEffect& bloom, int v) { bloom.Iterations = v; })
        .Setting<float>("threshold", [](BloomEffect& bloom, float v) { bloom.Threshold = v; })
        .Setting<float>("softThreshold",
                        [](BloomEffect& bloom, float v) { bloom.SoftThreshold = v; })
        .Setting<bool>("debug", [](BloomEffect& bloom, bool v) { bloom.Debug = v; });
    registry.Add<BloomColor>("BloomColor")
        .Setting<float>("strength", [](BloomColor& colour, float v) { colour.Strength = v; })
        .Setting<float>("red", [](BloomColor& colour, float v) { colour.Red = v; })
        .Setting<float>("green", [](BloomColor& colour, float v) { colour.Green = v; })
        .Setting<float>("blue", [](BloomColor& colour, float v) { colour.Blue = v; })
        .Setting<ShaderSetting>(
            "shader", [](BloomColor& colour, ShaderSetting s) { colour.ColorShader = s; });
    registry.Add<DeferredFogEffect>("DeferredFogEffect")
        .Setting<ShaderSetting>(
            "deferredFog", [](DeferredFogEffect& fog, ShaderSetting s) { fog.DeferredFog = s; });
}

void AddDevelopmentTools(ComponentRegistry& registry) {
    registry.Add<Screenshot>("Screenshot")
        .Setting<int>("width", [](Screenshot& shot, int v) { shot.Width = v; })
        .Setting<int>("height", [](Screenshot& shot, int v) { shot.Height = v; })
        .Setting<std::string>("folder",
                              [](Screenshot& shot, std::string v) { shot.Folder = std::move(v); })
        .Setting<std::string>(
            "filenamePrefix",
            [](Screenshot& shot, std::string v) { shot.FilenamePrefix = std::move(v); })
        .Setting<bool>("ensureTransparentBackground",
                       [](Screenshot& shot, bool v) { shot.EnsureTransparentBackground = v; })
        .Setting<bool>("flipX", [](Screenshot& shot, bool v) { shot.FlipX = v; });
    registry.Add<FpsDisplay>("FpsDisplay")
        .Setting<mm::Color>("labelColor",
                            [](FpsDisplay& display, mm::Color v) { display.LabelColor = v; });
    // These four are registered by name alone, so data can place them but not tune them.
    registry.Add<DebugText>("DebugText");
    registry.Add<TestGui>("TestGui");
    registry.Add<GUIHelper>("GUIHelper");
    registry.Add<ScreenshotShortcut>("ScreenshotShortcut");
}

}  // namespace

void RegisterEffectsComponents(ComponentRegistry& registry) {
    AddImageEffects(registry);
    AddDevelopmentTools(registry);
    // RendererBlinking is itself a template, used here with its defaults, hence the empty
    // brackets.
    AddBlinking<RendererBlinking<>>(registry, "RendererBlinking");
    AddBlinking<ParticleBlinking>(registry, "ParticleBlinking");
    AddBlinking<SkinnedObjectBlinking>(registry, "SkinnedObjectBlinking");
    AddBlinking<UiBlinking>(registry, "UiBlinking");
    registry.Add<SimpleRotate>("SimpleRotate");
    registry.Add<EmissiveOscillator>("EmissiveOscillator");
    // ObjectPoser reads these three once, in its Start, so they must be set before that. With an
    // empty AnimationName its Start does not touch the animator.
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
                // A vector of pointers to mutable sprites does not convert to the component's
                // vector of pointers to const ones, so the elements are converted one by one.
                // Their order in the data is the order of play.
                cycler.Frames.assign(frames.begin(), frames.end());
            });
    // The colour is applied once, in Start, so this setting has to arrive earlier.
    registry.Add<ChangeColor>("ChangeColor")
        .Setting<mm::Color>("Color",
                            [](ChangeColor& change, mm::Color color) { change.Color = color; });
}

}  // namespace mm::game

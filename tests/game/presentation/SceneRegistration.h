/*
 * Fills a component registry and an asset store with what the full scenes need, one call for each
 * module. The two functions are used together: the first makes the component types known, and the
 * second hands that same registry to the template loader. Both only add to objects that the caller
 * owns.
 */
#pragma once

#include "engine/animation/AnimationRegistration.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/SceneRenderingRegistration.h"
#include "engine/ui/UiRegistration.h"
#include "game/ads/AdsRegistration.h"
#include "game/audio/AudioRegistration.h"
#include "game/effects/EffectsRegistration.h"
#include "game/input/InputRegistration.h"
#include "game/labyrinth/LabyrinthRegistration.h"
#include "game/presentation/PresentationRegistration.h"
#include "game/run/RunRegistration.h"

namespace mm::test {

// Every component type the game's scenes ("Home", "Play", "Highscore") are made of.
inline void RegisterSceneComponents(ComponentRegistry& registry) {
    // A module whose components appear in a scene needs its own call in this list; the engine's
    // modules stand first and the game's after them.
    RegisterRenderComponents(registry);
    RegisterSceneRenderingComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterAudioComponents(registry);
    RegisterUiComponents(registry);
    game::RegisterAdsComponents(registry);
    game::RegisterEffectsComponents(registry);
    game::RegisterInputComponents(registry);
    game::RegisterGameAudioComponents(registry);
    game::RegisterLabyrinthComponents(registry);
    game::RegisterPresentationComponents(registry);
    game::RegisterRunComponents(registry);
}

// The loaders of every asset kind those scenes read, templates with `registry`'s components.
inline void RegisterSceneAssets(AssetStore& assets, const ComponentRegistry& registry) {
    RegisterRenderAssets(assets);
    RegisterAnimationAssets(assets);
    RegisterAudioAssets(assets);
    RegisterUiAssets(assets);
    // Templates are the one asset kind here that depends on the registry, so it should be the one
    // filled by RegisterSceneComponents.
    JsonTemplate::RegisterLoader(assets, registry);
}

}  // namespace mm::test

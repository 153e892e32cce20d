#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/SceneRenderingRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/UiRegistration.h"
#include "game/effects/EffectsRegistration.h"
#include "game/input/InputRegistration.h"
#include "game/presentation/PresentationRegistration.h"
#include "game/run/RunRegistration.h"
#include "tests/support/SourceTree.h"

namespace mm::test {

// The interface templates of the scenes, read from the assets folder with the game's component
// types, on a headless engine with animators and nothing that lays the interface out: what
// shows up is the templates' own doing.
class TemplateWorld {
public:
    explicit TemplateWorld(HeadlessRunner& frames) : runner(frames) {
        RegisterRenderComponents(registry);
        RegisterSceneRenderingComponents(registry);
        RegisterAnimationComponents(registry);
        RegisterUiComponents(registry);
        game::RegisterEffectsComponents(registry);
        game::RegisterInputComponents(registry);
        game::RegisterPresentationComponents(registry);
        game::RegisterRunComponents(registry);
        RegisterRenderAssets(assets);
        RegisterAnimationAssets(assets);
        RegisterUiAssets(assets);
        JsonTemplate::RegisterLoader(assets, registry);
        runner.GetEngine().AddSystem(std::make_unique<AnimationSystem>(&registry));
    }

    // An instance of the template, after one frame.
    SceneObject& Make(const char* name) {
        SceneObject& made = Instantiate(*assets.Get<JsonTemplate>(name));
        runner.Step();
        return made;
    }

    HeadlessRunner& runner;
    ComponentRegistry registry;
    AssetStore assets{test::AssetsFolder()};
};

}  // namespace mm::test

#include "app/GameSetup.h"

#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/Engine.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/MainThreadPump.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/SceneRenderingRegistration.h"
#include "engine/ui/UiRegistration.h"
#include "game/audio/AudioRegistration.h"
#include "game/effects/EffectsRegistration.h"
#include "game/input/InputRegistration.h"
#include "game/labyrinth/LabyrinthRegistration.h"
#include "game/presentation/PresentationRegistration.h"
#include "game/run/RunRegistration.h"

namespace mm::app {

GameSetup::GameSetup(const std::filesystem::path& assetsDirectory) : _assets(assetsDirectory) {
    RegisterRenderComponents(_registry);
    RegisterSceneRenderingComponents(_registry);
    RegisterPhysicsComponents(_registry);
    RegisterAnimationComponents(_registry);
    RegisterAudioComponents(_registry);
    RegisterUiComponents(_registry);
    game::RegisterEffectsComponents(_registry);
    game::RegisterInputComponents(_registry);
    game::RegisterGameAudioComponents(_registry);
    game::RegisterLabyrinthComponents(_registry);
    game::RegisterPresentationComponents(_registry);
    game::RegisterRunComponents(_registry);

    RegisterRenderAssets(_assets);
    RegisterAnimationAssets(_assets);
    RegisterAudioAssets(_assets);
    RegisterUiAssets(_assets);
    JsonTemplate::RegisterLoader(_assets, _registry);
}

void GameSetup::AddSystems(Engine& engine, std::unique_ptr<InputSystem> input,
                           std::unique_ptr<IAudioBackend> audio) const {
    engine.AddSystem(std::make_unique<MainThreadPump>());
    engine.AddSystem(std::move(input));
    engine.AddSystem(std::make_unique<AnimationSystem>(&_registry));
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    engine.AddSystem(std::make_unique<AudioSystem>(std::move(audio)));
}

}  // namespace mm::app

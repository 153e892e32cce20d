#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"

namespace mm {
class Engine;
class IAudioBackend;
class InputSystem;
}  // namespace mm

namespace mm::app {

// What every run of the game sets up, windowed or headless: the component types and assets that
// templates and scenes name, and the engine's facilities in the order the frame needs them.
class GameSetup {
public:
    explicit GameSetup(const std::filesystem::path& assetsDirectory);

    ComponentRegistry& Registry() { return _registry; }
    AssetStore& Assets() { return _assets; }
    const AssetStore& Assets() const { return _assets; }

    // The services' completions and input first; animation before physics, since animators that
    // move bodies do it in the fixed step before the world steps; sound after the update hooks.
    void AddSystems(Engine& engine, std::unique_ptr<InputSystem> input,
                    std::unique_ptr<IAudioBackend> audio) const;

private:
    ComponentRegistry _registry;
    AssetStore _assets;
};

}  // namespace mm::app

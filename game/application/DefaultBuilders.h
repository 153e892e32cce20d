#pragma once

#include "game/labyrinth/BuilderSettings.h"

namespace mm::game {

class ILevelPreset;
class IStagePreset;
class IStoryPreset;

// The start box of every run, read from the presets alone so that it is there before the rest of
// the application model (which offers it as ApplicationModel::GetDefaultBuilder).
class DefaultBuilders {
public:
    DefaultBuilders() = delete;

    // New settings holding only the first box entry of milestone 0 of level 0 of the preset's
    // stage. Throws std::logic_error when the stage has no such entry (broken built-in content).
    static BuilderSettings GetDefaultBuilder(const ILevelPreset& preset);
    // Throws as GetDefaultBuilder for the first stage of `story` whose runs cannot start.
    static void CheckEveryStage(const IStoryPreset& story);

private:
    static BuilderSettings firstBox(const IStagePreset& stage);
};

}  // namespace mm::game

#pragma once

#include <cstddef>

#include "game/application/IUserLevel.h"
#include "game/application/StageProxy.h"

namespace mm::game {

// One unlocked level of the progress, owned by its StageProxy. Its score is the one saved at its
// position, so the view and the record always agree.
class LevelProxy final : public IUserLevel {
public:
    LevelProxy(StageProxy& stage, std::size_t levelIndex)
        : _stage(stage), _levelIndex(levelIndex) {}
    LevelProxy(const LevelProxy&) = delete;
    LevelProxy& operator=(const LevelProxy&) = delete;

    const StageProxy& Stage() const override { return _stage; }
    int UserScore() const override { return _stage.Scores().at(_levelIndex); }

    // Stores `score` as this level's best. Does not save.
    void SetUserScore(int score) { _stage.SetUserScore(*this, score); }

private:
    StageProxy& _stage;
    std::size_t _levelIndex;
};

}  // namespace mm::game

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "game/application/IUserLevel.h"
#include "game/application/IUserStage.h"
#include "game/application/PresetList.h"
#include "game/application/UserDataProxy.h"

namespace mm::game {

class LevelProxy;

// One unlocked stage of the progress, owned by its UserDataProxy: the view of the saved stage
// at its position in the record.
class StageProxy final : public IUserStage {
public:
    StageProxy(UserDataProxy& story, std::size_t stageIndex);
    ~StageProxy() override;
    StageProxy(const StageProxy&) = delete;
    StageProxy& operator=(const StageProxy&) = delete;

    // Empty when the file held no name.
    const std::string& Name() const override;
    const UserDataProxy& Story() const override { return _story; }

    // The saved best score of each unlocked level, in level order.
    const std::vector<int>& Scores() const;

    // Unlocks the next level (score 0). Does not save.
    void AddLevel();
    // Stores `score` as the best of `level`, found by identity. Throws std::out_of_range when
    // `level` is not one of this stage's. Does not save.
    void SetUserScore(const LevelProxy& level, int score);

    // Throws std::out_of_range for a level that is not unlocked.
    LevelProxy& LevelAt(std::size_t levelIndex) { return _levels.At(levelIndex); }

protected:
    std::span<const ILevel* const> GetLevels() const override { return _levels.Plain(); }
    std::span<const IUserLevel* const> GetUserLevels() const override { return _levels.Presets(); }

private:
    StageDal& record();
    const StageDal& record() const;

    UserDataProxy& _story;
    std::size_t _stageIndex;
    PresetList<LevelProxy, IUserLevel, ILevel> _levels;
};

}  // namespace mm::game

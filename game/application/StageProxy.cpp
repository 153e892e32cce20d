/*
 * Views one stage of the saved progress, with a LevelProxy for each score in its record; the
 * constructor and AddLevel keep the two lists in step, so an index means the same level in both.
 */
#include "game/application/StageProxy.h"

#include <stdexcept>

#include "game/application/LevelProxy.h"
#include "game/application/StoryHelper.h"

namespace mm::game {

StageProxy::StageProxy(UserDataProxy& story, std::size_t stageIndex)
    : _story(story), _stageIndex(stageIndex) {
    for (std::size_t i = 0; i < Scores().size(); ++i) {
        _levels.Add(std::make_unique<LevelProxy>(*this, i));
    }
}

StageProxy::~StageProxy() = default;

const std::string& StageProxy::Name() const {
    static const std::string s_none;
    return record().Name ? *record().Name : s_none;
}

const std::vector<int>& StageProxy::Scores() const {
    return record().Ls;
}

void StageProxy::AddLevel() {
    record().Ls.push_back(0);
    // The score was added first, so size() - 1 is the new level's index: with two levels before,
    // it is 2.
    _levels.Add(std::make_unique<LevelProxy>(*this, record().Ls.size() - 1));
}

void StageProxy::SetUserScore(const LevelProxy& level, int score) {
    const int index = StoryHelper::LevelIndex(*this, level);
    if (index < 0) {
        throw std::out_of_range("StageProxy::SetUserScore: the level is not one of stage '" +
                                Name() + "'");
    }
    record().Ls.at(static_cast<std::size_t>(index)) = score;
}

StageDal& StageProxy::record() {
    // Looked up by position on each call, so no reference into the stage list is held while it
    // grows.
    return _story.Record().S.at(_stageIndex);
}

const StageDal& StageProxy::record() const {
    return _story.Record().S.at(_stageIndex);
}

}  // namespace mm::game

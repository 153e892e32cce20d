#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/application/ILevelPreset.h"
#include "game/application/LevelDto.h"
#include "game/application/Milestone.h"
#include "game/application/StagePreset.h"
#include "game/application/TemplateLookup.h"

namespace mm::game {

// A built-in level, owned by its stage. Milestones are made once per name from the built-in
// texts and shared by every story for the life of the process.
class LevelPreset final : public ILevelPreset {
public:
    // Every level, of both stories, runs for this many seconds.
    static constexpr int TargetTimeSeconds = 30;

    LevelPreset(const StagePreset& stage, const LevelDto& level);
    LevelPreset(const LevelPreset&) = delete;
    LevelPreset& operator=(const LevelPreset&) = delete;

    const StagePreset& Stage() const override { return _stage; }
    int TargetScore() const override { return _targetScore; }
    int TargetTime() const override { return TargetTimeSeconds; }
    std::span<const std::shared_ptr<const Milestone>> Milestones() const override {
        return _milestones;
    }

    // Milestone name to milestone text.
    static const std::map<std::string, std::string>& Defaults();
    static const std::map<std::string, std::shared_ptr<const Milestone>>& MilestonesCache();

    // The cached milestone of `name`, made on first request from its text, or from the text of
    // "F9" for a name without one (cached under `name`). A milestone that cannot be made is
    // logged as an exception, left out of the cache and given as null.
    static std::shared_ptr<const Milestone> MilestoneByName(const std::string& name);

    // Where milestones find their templates (the template store); must be set before the first
    // milestone is made. Setting it empties the cache, whose milestones hold the old templates.
    static void UseTemplates(TemplateLookup templates);

private:
    const StagePreset& _stage;
    int _targetScore;
    std::vector<std::shared_ptr<const Milestone>> _milestones;
};

}  // namespace mm::game

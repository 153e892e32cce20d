#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/application/IUserLevel.h"
#include "game/presentation/PricedButton.h"

namespace mm::game {

// The button of one level on the levels menu, named by its level number within the stage ("1",
// "2", ...), with the level's best score under an object "Score", the score area, besides the
// price area of the priced button.
class LevelItem : public PricedButton {
public:
    static constexpr char Score[] = "Score";

    // The progress level the button stands for: for the level on sale, the last unlocked one,
    // whose successor is bought. Held shared, so it outlives a re-read of the progress.
    const std::shared_ptr<const IUserLevel>& UserLevel() const { return _userLevel; }
    // Writes the level's best score into the score text; whether the score area shows stays.
    void SetUserLevel(std::shared_ptr<const IUserLevel> level);
    // Shows the score area with `score`.
    void SetScore(int score);
    void SetActiveScore(bool active);
    // A click calls `onClickAction` with this item; an empty action adds nothing.
    void AddListener(std::function<void(LevelItem&)> onClickAction);

protected:
    void Initialize(const SceneParts::Table<Text>& texts) override;

private:
    Ref<Text> _score;
    std::shared_ptr<const IUserLevel> _userLevel;
};

}  // namespace mm::game

#pragma once

#include <map>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "engine/ui/Text.h"
#include "game/presentation/LevelItem.h"
#include "game/presentation/Menu.h"

namespace mm::game {

// The levels of the stage the player has reached: the unlocked ones can be played, the next one
// bought for currency, later ones are disabled. Choosing one makes it the application's current
// level and loads the scene "Play". While a level is being started, further clicks on the items
// are ignored, so a double click buys and starts one level.
//
// Scene contract: level items named by their numbers ("1", "2", ...; an item whose name is not a
// number, or two of one number, stop the set-up with an error), each with its "Price" and
// "Score" areas hidden and itself interactable at first, and the title text under "Title".
class LevelsMenu : public Menu {
public:
    static constexpr int LevelPriceDefault = 1000;
    static constexpr std::string_view LevelPriceKey = "LevelPrice";
    static constexpr const char* Title = "Title";
    static constexpr const char* PlayScene = "Play";
    static constexpr std::string_view TransactionContext = "playLevel";

    // Every active level item, by its number (names below 1 count as 1).
    std::map<int, Ref<LevelItem>> Levels;

    // Ends within its first step.
    FrameTask Prepare() override;

protected:
    void Awake() override;

private:
    void onLevelClick(LevelItem& level);
    FrameTask playLevel(Ref<LevelItem> level);
    // Pays for a level on sale; false, with the reason logged, when it cannot be played.
    bool check(LevelItem& level);

    Ref<Text> _title;
    int _levelPrice = LevelPriceDefault;
    bool _playing = false;
};

}  // namespace mm::game

#pragma once

#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/ISnapMenu.h"
#include "game/presentation/ITimeoutMenu.h"
#include "game/presentation/Menu.h"
#include "game/presentation/PreparationOf.h"

namespace mm::game {

// The menu after a run's end that a rewarded advert can follow: the snap or the time-out picture
// and one button that offers the reward for watching the advert. What the button does is the
// scene controller's: the menu keeps only the click listeners code adds.
//
// Scene contract: images "Snap" and "Timeout" (images are keyed by their own names, unique in the
// menu), the button's caption text under "WatchAd" (a localization key) and the reward's text
// under "Reward" (texts are keyed by their parents' names, unique in the menu); the first active
// button is the offer.
class GameOverMenu : public PreparationOf<Menu>,
                     public PreparationOf<ISnapMenu>,
                     public PreparationOf<ITimeoutMenu> {
public:
    static constexpr char Normal[] = "Normal";
    static constexpr char Snap[] = "Snap";
    static constexpr char Timeout[] = "Timeout";
    static constexpr char Reward[] = "Reward";
    static constexpr char WatchAd[] = "WatchAd";

    Button& GetReward() const { return *_getReward; }
    // "+{0}" of the reward.
    void SetReward(int reward);

protected:
    void Awake() override;
    void Start() override;

    // The action bar's currency and options in, the button usable once more.
    FrameTask PrepareFor(Menu* common) override;
    // With the snap's picture, or the time-out's.
    FrameTask PrepareFor(ISnapMenu* snap) override;
    FrameTask PrepareFor(ITimeoutMenu* timeout) override;

private:
    static FrameTask Preparing(Ref<GameOverMenu> menu);
    // The picture of the run's end, then the common preparation.
    static FrameTask PreparingWith(Ref<GameOverMenu> menu, bool snap);

    Ref<Image> _snap;
    Ref<Image> _timeout;
    Ref<Text> _watchAd;
    Ref<Text> _reward;
    Ref<Button> _getReward;
};

}  // namespace mm::game

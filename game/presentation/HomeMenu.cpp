/*
 * Finds the two captions once in Awake and, at each Prepare, translates them and then sets up the
 * action bar, with no wait in between.
 */
#include "game/presentation/HomeMenu.h"

#include "game/presentation/ActionBar.h"
#include "game/helpers/SceneParts.h"
#include "game/presentation/popups/SceneTexts.h"

namespace mm::game {

void HomeMenu::Awake() {
    Menu::Awake();
    const auto texts = SceneParts::KeyedActive<Text>(*this, SceneParts::ParentName);
    _play = SceneParts::Get(texts, Play, *this);
    _run = SceneParts::Get(texts, Run, *this);
}

FrameTask HomeMenu::Prepare() {
    for (const Ref<Text>& caption : {_play, _run}) {
        if (caption) {
            SceneTexts::Localize(*caption);
        }
    }
    ActionBar::BackAsQuit(true);
    ActionBar::ShowPrivacy();
    ActionBar::ShowRankings();
    co_return;
}

}  // namespace mm::game

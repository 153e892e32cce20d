/*
 * Start launches a coroutine that loads the translations, brings in the action bar and opens a
 * yes/no message whose answers go to the log.
 */
#include "game/preview/ActionBarPreview.h"

#include <string>

#include "engine/core/Log.h"
#include "game/localization/LocalizationManager.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/popups/PopUps.h"

namespace mm::game {

namespace {

Message::MessageContent::ButtonContent Answer(const std::string& key) {
    // The key is captured by value because the callback runs after this function has returned.
    return {LocalizationManager::GetLocalizedText(key),
            [key] { Log::Info("ActionBarPreview: the answer was " + key); }};
}

}  // namespace

void ActionBarPreview::Start() {
    StartFrameTask(Show());
}

FrameTask ActionBarPreview::Show() {
    // The question and its answers are translated as soon as Ask runs, so loading has to finish
    // first.
    co_await LocalizationManager::LoadLocalization();
    ActionBar::ShowBack();
    ActionBar::ShowOptions();
    ActionBar::ShowCurrency();
    ActionBar::RefreshCurrency();
    ActionBar::AnimateBack(true);
    ActionBar::Buttons().OnReturn = [] { Ask(); };
    Ask();
}

void ActionBarPreview::Ask() {
    PopUps::ShowMessage({LocalizationManager::GetLocalizedText("Return to home menu?"),
                         Answer("YES"), Answer("NO")});
}

}  // namespace mm::game

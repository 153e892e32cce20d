#include "game/preview/ActionBarPreview.h"

#include <string>

#include "engine/core/Log.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/popups/PopUps.h"

namespace mm::game {

namespace {

Message::MessageContent::ButtonContent Answer(const std::string& caption) {
    return {caption, [caption] { Log::Info("ActionBarPreview: the answer was " + caption); }};
}

}  // namespace

void ActionBarPreview::Start() {
    ActionBar::ShowBack();
    ActionBar::ShowOptions();
    ActionBar::ShowCurrency();
    ActionBar::RefreshCurrency();
    ActionBar::AnimateBack(true);
    ActionBar::OnReturn = [] { Ask(); };
    Ask();
}

void ActionBarPreview::Ask() {
    PopUps::ShowMessage({"Return to home menu?", Answer("YES"), Answer("NO")});
}

}  // namespace mm::game

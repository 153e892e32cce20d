/*
 * Registers a scene that instantiates three templates and then adds one component, whose Start
 * brings in the action bar and puts up a question; the answers only write to the log.
 */
#include "app/ActionBarPreviewScene.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/PopUps.h"

namespace mm::app {

namespace {

game::Message::MessageContent::ButtonContent Answer(const std::string& caption) {
    // The caption is captured by value, because the handler runs later, when the caller's string
    // may be gone.
    return {caption, [caption] { Log::Info("ActionBarPreview: the answer was " + caption); }};
}

// Brings the bar in and asks the play scenes' question.
class ActionBarPreview final : public Component {
protected:
    void Start() override {
        game::ActionBar::ShowBack();
        game::ActionBar::ShowOptions();
        game::ActionBar::ShowCurrency();
        game::ActionBar::RefreshCurrency();
        game::ActionBar::AnimateBack(true);
        // Ask is static, so the handler keeps no pointer to this component.
        game::ActionBar::OnReturn = [] { Ask(); };
        Ask();
    }

private:
    static void Ask() {
        game::PopUps::ShowMessage({"Return to home menu?", Answer("YES"), Answer("NO")});
    }
};

void BuildScene(AssetStore& assets) {
    for (const char* name :
         {"Models/Audio/AudioController", "Models/UI/ActionBar", "Models/UI/PopUps"}) {
        Instantiate(*assets.Get<JsonTemplate>(name));
    }
    // Added after the templates, since its Start calls on the bar and the pop-ups.
    SceneObject::Create("Action Bar Preview").AddComponent<ActionBarPreview>();
}

}  // namespace

void RegisterActionBarPreviewScene(SceneManager& scenes, AssetStore& assets) {
    scenes.RegisterScene("ActionBarPreview", [&assets](Scene&) { BuildScene(assets); });
}

}  // namespace mm::app

/*
 * Binds the type names and setting keys found in scene and template data to this layer's component
 * classes. Most entries pair a name with small lambdas, which hand a value of the stated type to a
 * setter or a public field. The SettingValue specialization ahead of them parses one rich-text
 * icon and has to be declared before the MoreText entry needs it. Order also matters among the
 * entries: Extends takes the result of registry.Get, so Page is added before the menus that extend
 * it, while Toggle, Button and Text must be in the registry on entry.
 */
#include "game/presentation/PresentationRegistration.h"

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationEventRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SettingValue.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EnumSetting.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/GameOverMenu.h"
#include "game/presentation/GoalIntroView.h"
#include "game/presentation/HighscoreMenu.h"
#include "game/presentation/LocalizedText.h"
#include "game/presentation/MenuController.h"
#include "game/presentation/MoreText.h"
#include "game/presentation/Page.h"
#include "game/presentation/PricedButton.h"
#include "game/presentation/RunSandbox.h"
#include "game/presentation/RunView.h"
#include "game/presentation/ScoreMenu.h"
#include "game/presentation/ToggleButton.h"
#include "game/presentation/UiHighscore.h"
#include "game/presentation/UiPlay.h"
#include "game/presentation/popups/CollectIndicator.h"
#include "game/presentation/popups/Error.h"
#include "game/presentation/popups/GameOver.h"
#include "game/presentation/popups/Info.h"
#include "game/presentation/popups/Loading.h"
#include "game/presentation/popups/Message.h"
#include "game/presentation/popups/PopUp.h"
#include "game/presentation/popups/PopUps.h"
#include "game/presentation/popups/Warning.h"
#include "game/run/RunController.h"

namespace mm {

// An icon of a rich text: {"name": "[coin]", "sprite": "CheeseCoin", "offset": [0, 4],
// "scale": [1, 1]}; offset and scale may be left out.
template <>
struct SettingValue<game::MoreText::Icon> {
    // Name and sprite are required: a value that is no object, or an object lacking either key,
    // throws SettingError before anything is read, so {"name": "[coin]"} alone is refused. Other
    // keys are ignored without an error, which means a misspelt "ofset" leaves the default offset
    // in place.
    static game::MoreText::Icon Read(const nlohmann::json& value, ReadContext& context) {
        if (!value.is_object() || !value.contains("name") || !value.contains("sprite")) {
            throw SettingError("expected an icon {\"name\", \"sprite\", \"offset\", \"scale\"}");
        }
        game::MoreText::Icon icon;
        icon.name = SettingValue<std::string>::Read(value["name"], context);
        icon.sprite = SettingValue<std::shared_ptr<Sprite>>::Read(value["sprite"], context);
        // An absent key skips the assignment and keeps what a default-constructed Icon holds, so
        // {"name": "[coin]", "sprite": "CheeseCoin", "scale": [2, 2]} changes the scale alone.
        if (value.contains("offset")) {
            icon.offset = SettingValue<Vector2>::Read(value["offset"], context);
        }
        if (value.contains("scale")) {
            icon.scale = SettingValue<Vector2>::Read(value["scale"], context);
        }
        return icon;
    }
};

}  // namespace mm

namespace mm::game {

// The strings below are the contract with the data: renaming a C++ class or member is free as long
// as its string stays, while changing a string cuts off each scene, template or animation that
// uses it.
void RegisterPresentationComponents(ComponentRegistry& registry) {
    // "interactable" is bound twice on purpose: Setting only writes the value, while Animatable
    // also needs a getter, so both routes end in the same SetInteractable.
    registry.Add<Page>("Page")
        .Setting<std::string>("Title",
                              [](Page& page, const std::string& title) { page.SetTitle(title); })
        .Setting<bool>("interactable", [](Page& page, bool value) { page.SetInteractable(value); })
        .Setting<Selectable::Transition>(
            "transition",
            [](Page& page, Selectable::Transition value) { page.SetTransition(value); })
        .Animatable<bool>(
            "interactable", [](const Page& page) { return page.Interactable(); },
            [](Page& page, bool value) { page.SetInteractable(value); });
    registry.Add<MenuController>("MenuController")
        .Setting<Ref<Menu>>("First", [](MenuController& c, Ref<Menu> menu) { c.First = menu; })
        .Setting<std::vector<Ref<Menu>>>(
            "Menus",
            [](MenuController& c, std::vector<Ref<Menu>> menus) { c.Menus = std::move(menus); });
    // The entries with a name and nothing else offer no settings of their own here; a new setting
    // needs a Setting call chained to its entry.
    registry.Add<PopUp>("PopUp");
    registry.Add<Loading>("Loading");
    registry.Add<Info>("Info");
    registry.Add<Warning>("Warning");
    registry.Add<Error>("Error");
    registry.Add<CollectIndicator>("CollectIndicator")
        .Setting<Ref<Text>>("indicator", [](CollectIndicator& indicator, Ref<Text> text) {
            indicator.Indicator = text;
        });
    // The setters of GameOver take plain pointers, hence the Get() on each Ref; an empty Ref
    // arrives there as null.
    registry.Add<GameOver>("GameOver")
        .Setting<Ref<ParticleSystem>>(
            "particle", [](GameOver& g, Ref<ParticleSystem> p) { g.SetParticle(p.Get()); })
        .Setting<Ref<Image>>("snap", [](GameOver& g, Ref<Image> image) { g.SetSnap(image.Get()); })
        .Setting<Ref<Image>>("timeout",
                             [](GameOver& g, Ref<Image> image) { g.SetTimeout(image.Get()); });
    registry.Add<ActionBar>("ActionBar");
    registry.Add<Message>("Message");
    registry.Add<PopUps>("PopUps");
    // The base entry is looked up while this statement runs, so moving such a line above the
    // registration of its base would break the lookup.
    registry.Add<ToggleButton>("ToggleButton").Extends(registry.Get("Toggle"));
    registry.Add<PricedButton>("PricedButton").Extends(registry.Get("Button"));
    registry.Add<LocalizedText>("LocalizedText");
    registry.Add<RunView>("RunView").Extends(registry.Get("Page"));
    registry.Add<GameOverMenu>("GameOverMenu").Extends(registry.Get("Page"));
    registry.Add<ScoreMenu>("ScoreMenu").Extends(registry.Get("Page"));
    registry.Add<GoalIntroView>("GoalIntroView").Extends(registry.Get("Page"));
    registry.Add<HighscoreMenu>("HighscoreMenu").Extends(registry.Get("Page"));
    // One loop serves all five handlers because the braced list needs a single element type: a
    // further method fits only if its signature equals that of the others. They go into the static
    // AnimationEventRegistry and not into `registry`, so a second registry filled by this function
    // registers the same event names again.
    for (const auto& [name, animate] :
         {std::pair{"AnimatePoints", &GoalIntroView::AnimatePoints},
          std::pair{"AnimatePointsText", &GoalIntroView::AnimatePointsText},
          std::pair{"AnimateTime", &GoalIntroView::AnimateTime},
          std::pair{"AnimateTimeText", &GoalIntroView::AnimateTimeText},
          std::pair{"AnimateMousePeak", &GoalIntroView::AnimateMousePeak}}) {
        AnimationEventRegistry::Register<GoalIntroView>(name, animate);
    }
    registry.Add<UiPlay>("UiPlay").Setting<Ref<RunController>>(
        "RunController", [](UiPlay& play, Ref<RunController> run) { play.RunController = run; });
    registry.Add<UiHighscore>("UiHighscore")
        .Setting<Ref<RunController>>(
            "RunController",
            [](UiHighscore& scene, Ref<RunController> run) { scene.RunController = run; });
    // "icons" is a list whose elements are read by the Icon specialization above, and the whole
    // list replaces the previous one. The remaining keys come on top of those taken over from
    // Text.
    registry.Add<MoreText>("MoreText")
        .Extends(registry.Get("Text"))
        .Setting<std::vector<MoreText::Icon>>(
            "icons", [](MoreText& t, std::vector<MoreText::Icon> icons) { t.Icons = icons; })
        .Setting<float>("iconScale", [](MoreText& t, float scale) { t.IconScale = scale; })
        .Setting<Vector2>("iconOffset", [](MoreText& t, Vector2 offset) { t.IconOffset = offset; })
        .Setting<Color>("linkColor",
                        [](MoreText& t, const Color& colour) { t.LinkColor = colour; });
    // "run" and "hud" are needed in practice, since RunSandbox::Start throws without them. "stage"
    // and "level" count from 0 and have no effect while "highscore" is true.
    registry.Add<RunSandbox>("RunSandbox")
        .Setting<Ref<RunController>>(
            "run", [](RunSandbox& s, Ref<RunController> run) { s.SetController(run.Get()); })
        .Setting<Ref<SceneObject>>(
            "hud", [](RunSandbox& s, Ref<SceneObject> hud) { s.SetDisplay(hud.Get()); })
        .Setting<bool>("highscore", [](RunSandbox& s, bool highscore) { s.Highscore = highscore; })
        .Setting<int>("stage", [](RunSandbox& s, int stage) { s.Stage = stage; })
        .Setting<int>("level", [](RunSandbox& s, int level) { s.Level = level; });
}

}  // namespace mm::game

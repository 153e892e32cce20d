#include "game/presentation/PresentationRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/EnumSetting.h"
#include "game/presentation/CollectIndicator.h"
#include "game/presentation/Error.h"
#include "game/presentation/GameOver.h"
#include "game/presentation/Info.h"
#include "game/presentation/Loading.h"
#include "game/presentation/MenuController.h"
#include "game/presentation/Page.h"
#include "game/presentation/PopUp.h"
#include "game/presentation/PopUps.h"
#include "game/presentation/Warning.h"

namespace mm::game {

void RegisterPresentationComponents(ComponentRegistry& registry) {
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
    registry.Add<PopUp>("PopUp");
    registry.Add<Loading>("Loading");
    registry.Add<Info>("Info");
    registry.Add<Warning>("Warning");
    registry.Add<Error>("Error");
    registry.Add<CollectIndicator>("CollectIndicator")
        .Setting<Ref<Text>>("indicator", [](CollectIndicator& indicator, Ref<Text> text) {
            indicator.Indicator = text;
        });
    registry.Add<GameOver>("GameOver")
        .Setting<Ref<ParticleSystem>>(
            "particle", [](GameOver& g, Ref<ParticleSystem> p) { g.SetParticle(p.Get()); })
        .Setting<Ref<Image>>("snap", [](GameOver& g, Ref<Image> image) { g.SetSnap(image.Get()); })
        .Setting<Ref<Image>>("timeout",
                             [](GameOver& g, Ref<Image> image) { g.SetTimeout(image.Get()); });
    registry.Add<PopUps>("PopUps");
}

}  // namespace mm::game

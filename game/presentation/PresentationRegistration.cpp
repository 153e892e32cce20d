#include "game/presentation/PresentationRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/presentation/CollectIndicator.h"
#include "game/presentation/Error.h"
#include "game/presentation/GameOver.h"
#include "game/presentation/Info.h"
#include "game/presentation/Loading.h"
#include "game/presentation/PopUp.h"
#include "game/presentation/PopUps.h"
#include "game/presentation/RunSandbox.h"
#include "game/presentation/Warning.h"
#include "game/run/HitBar.h"
#include "game/run/RunController.h"

namespace mm::game {

void RegisterPresentationComponents(ComponentRegistry& registry) {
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
    registry.Add<HitBar>("HitBar");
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

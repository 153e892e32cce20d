/*
 * Enters the run's component types in the registry, each under a string name and, where it has
 * settings, with small functions that write a value into the component. RegisterRunComponents
 * calls one helper per group and registers the controller and the hit bar itself. Kinds with
 * settings are written out or go through AddTimedCoin; the rest take their name from the class
 * through AddPlain.
 */
#include "game/run/RunRegistration.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/TypeName.h"
#include "game/collidables/CoinBehavior.h"
#include "game/run/Branch.h"
#include "game/run/CoinCombo1.h"
#include "game/run/CoinCombo2.h"
#include "game/run/CoinCombo3.h"
#include "game/run/CoinCombo4.h"
#include "game/run/CoinInvincible.h"
#include "game/run/CoinMultiplier.h"
#include "game/run/CoinSlowMotion.h"
#include "game/run/DizzyFall.h"
#include "game/run/HitBar.h"
#include "game/run/MouseTrap.h"
#include "game/run/MouseTrapHammerBehavior.h"
#include "game/run/ObstacleDuctTape.h"
#include "game/run/ObstaclePencil.h"
#include "game/run/ObstacleRubber.h"
#include "game/run/ObstacleRuler.h"
#include "game/run/ObstacleScissors.h"
#include "game/run/ObstacleTorch.h"
#include "game/run/Pinecone.h"
#include "game/run/Player.h"
#include "game/run/RunCamera.h"
#include "game/run/RunController.h"
#include "game/run/StageBackdrop.h"
#include "game/run/Stick.h"
#include "game/run/Stone.h"
#include "game/run/Stump.h"
#include "game/run/Toadstool.h"
#include "game/run/WallFade.h"

namespace mm::game {

namespace {

// Registers a coin that has a `Time` member together with its "time" setting. The builder is
// returned so that the caller can chain further settings, as CoinMultiplier does.
template <class Coin>
ComponentTypeBuilder<Coin> AddTimedCoin(ComponentRegistry& registry, std::string typeName) {
    auto builder = registry.Add<Coin>(std::move(typeName));
    // The `template` keyword is needed because the builder's type depends on Coin; without it the
    // `<` would be parsed as a comparison.
    builder.template Setting<float>("time", [](Coin& coin, float seconds) { coin.Time = seconds; });
    return builder;
}

// Kinds without settings, registered under their class names.
template <class... Kinds>
void AddPlain(ComponentRegistry& registry) {
    (registry.Add<Kinds>(std::string(TypeName<Kinds>())), ...);
}

// The strings are what templates and scenes refer to, and they stand apart from the member names:
// "fixed" writes `Fixed`, "positionSmooth" writes `PositionSmooth`. A member can be renamed
// freely, a string cannot without changing the data that uses it.
void AddMouseAndCamera(ComponentRegistry& registry) {
    registry.Add<Player>("Player")
        .Setting<float>("lockedTurnSmoothing",
                        [](Player& p, float value) { p.lockedTurnSmoothing = value; })
        .Setting<float>("turnSmoothing", [](Player& p, float value) { p.turnSmoothing = value; })
        .Setting<float>("speedDampTime", [](Player& p, float value) { p.speedDampTime = value; })
        .Setting<bool>("fixed", [](Player& p, bool value) { p.Fixed = value; });
    registry.Add<RunCamera>("RunCamera")
        .Setting<float>("positionSmooth",
                        [](RunCamera& c, float value) { c.PositionSmooth = value; })
        .Setting<float>("rotationSmooth",
                        [](RunCamera& c, float value) { c.RotationSmooth = value; });
    registry.Add<DizzyFall>("DizzyFall");
    // Both sets are held as Refs and may be left unset; the backdrop tests each before it uses it.
    registry.Add<StageBackdrop>("StageBackdrop")
        .Setting<Ref<SceneObject>>("forest",
                                   [](StageBackdrop& b, Ref<SceneObject> set) { b.Forest = set; })
        .Setting<Ref<SceneObject>>(
            "cardboard", [](StageBackdrop& b, Ref<SceneObject> set) { b.Cardboard = set; });
    registry.Add<WallFade>("WallFade")
        .Setting<float>("fadedAlpha", [](WallFade& f, float value) { f.FadedAlpha = value; })
        .Setting<float>("fadeSeconds", [](WallFade& f, float value) { f.FadeSeconds = value; });
}

void AddCoins(ComponentRegistry& registry) {
    registry.Add<CoinBehavior>("CoinBehavior");
    AddTimedCoin<CoinInvincible>(registry, "CoinInvincible");
    AddTimedCoin<CoinSlowMotion>(registry, "CoinSlowMotion");
    // Has "time" from the helper and adds an integer setting of its own.
    AddTimedCoin<CoinMultiplier>(registry, "CoinMultiplier")
        .Setting<int>("multiplicator", [](CoinMultiplier& c, int m) { c.Multiplicator = m; });
    // Here the class name is the registered name, so renaming one of these classes also changes
    // the name that templates must use.
    AddPlain<CoinCombo1, CoinCombo2, CoinCombo3, CoinCombo4>(registry);
}

void AddObstacles(ComponentRegistry& registry) {
    registry.Add<MouseTrap>("MouseTrap")
        .Setting<Ref<SceneObject>>("extentObject",
                                   [](MouseTrap& t, Ref<SceneObject> o) { t.ExtentObject = o; })
        .Setting<Ref<SceneObject>>("triggerColliderObject", [](MouseTrap& t, Ref<SceneObject> o) {
            t.TriggerColliderObject = o;
        });
    // A new obstacle without settings needs just its include and a place in this list; one with
    // settings needs its own Add call, like the trap above.
    AddPlain<MouseTrapHammerBehavior, Stick, Stone, Pinecone, Toadstool, Stump, Branch,
             ObstacleDuctTape, ObstaclePencil, ObstacleRubber, ObstacleRuler, ObstacleScissors,
             ObstacleTorch>(registry);
}

}  // namespace

void RegisterRunComponents(ComponentRegistry& registry) {
    AddMouseAndCamera(registry);
    registry.Add<RunController>("RunController");
    registry.Add<HitBar>("HitBar");
    AddCoins(registry);
    AddObstacles(registry);
}

}  // namespace mm::game

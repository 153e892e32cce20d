#include "game/run/RunRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/run/Player.h"
#include "game/run/RunCamera.h"
#include "game/run/RunController.h"

namespace mm::game {

void RegisterRunComponents(ComponentRegistry& registry) {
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
    registry.Add<RunController>("RunController");
}

}  // namespace mm::game

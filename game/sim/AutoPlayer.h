#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/sim/Lookout.h"
#include "game/sim/MovementModel.h"
#include "game/sim/ReactionDelay.h"
#include "game/sim/SwipeFinger.h"
#include "game/sim/SwipePlanner.h"

namespace mm {
class ScriptedInputBackend;
}  // namespace mm

namespace mm::game {
class RunController;

// A player for measuring the game, which acts only through the swipes of one finger
// (`SwipeFinger`), the same input a touch takes.
//
// The bot plays as a good human player: it sees the stretch ahead as the camera shows it, as far
// as the view reaches and not round the corner, acts on a thing only a reaction time after it
// came into sight and plans simple moves (one veer, one jump). The oracle knows the whole stretch
// at once and plans two veers and a jump at a finer choice of moments, more often: the best the
// movement allows as far as its planner finds it.
class AutoPlayer final : public Component {
public:
    enum class Kind { Bot, Oracle };

    // How each kind of player plays: how it plans, how far down the stretch it sees (the bot as
    // far as the run camera shows things clearly enough to act on), every how many frames it
    // plans, and whether it acts a reaction time late.
    struct Style {
        SwipePlanner::Settings Planner;
        float Sight = 0;
        int PlanEvery = 0;
        bool Delayed = false;
    };
    static Style StyleOf(Kind kind);

    void SetRun(RunController& controller, ScriptedInputBackend& input, Kind kind = Kind::Bot);

protected:
    void Update() override;

private:
    void plan(const Lookout::View& view, const std::vector<Sighting>& known, double now);
    void startJump(MovementModel::Jump jump, float speed, double now);
    void stop();

    Ref<RunController> _controller;
    std::optional<SwipeFinger> _finger;
    Kind _kind = Kind::Bot;
    ReactionDelay _delay;
    // The mouse's jump as the model follows it, and the height it runs at.
    MovementModel::State _jump;
    float _floor = 0;
    int _framesToPlan = 0;
    int _horizontal = 0;
    // The jump the last plan chose, and when (game time) it is due.
    SwipePlanner::JumpAt _plannedJump;
    double _plannedJumpAt = 0;
};

}  // namespace mm::game

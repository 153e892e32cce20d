/*
 * Turns collision, trigger and coin callbacks into strings that a test can compare, in order, with
 * what it expects. The overloads of both visitor interfaces end in Note, which appends to Reports;
 * trigger callbacks pass through Triggered first, which also resets the reporter's flag. Set Mouse
 * before the first trigger: while it is null, every collider counts as another one.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/collidables/ICoinVisitor.h"
#include "game/collidables/ICollisionVisitor.h"
#include "game/labyrinth/Container.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/labyrinth/Obstacle.h"
#include "game/run/CoinInvincible.h"
#include "game/run/CoinMultiplier.h"
#include "game/run/CoinSlowMotion.h"
#include "game/run/MouseTrap.h"
#include "game/run/MouseTrapHammerBehavior.h"

namespace mm::test {

// Writes "<operation>(<reporting object>)" for every report. Like the run's visitor, it writes
// the trigger flag back to false for contacts of any collider but `mouse`.
class RecordingVisitor : public game::ICollisionVisitor, public game::ICoinVisitor {
public:
    std::vector<std::string> Reports;
    // Compared by address only, never read through.
    const Collider* Mouse = nullptr;

    void Visit(const Collision&, game::Obstacle& o) override { Note("Visit", o); }
    void Visit(const Collision&, game::LabyrinthBox& b) override { Note("Visit", b); }
    void Visit(const Collision&, game::MouseTrapHammerBehavior& h) override { Note("Visit", h); }
    void Trigger(Collider& other, game::LabyrinthBox& b) override { Triggered(other, b); }
    void Trigger(Collider& other, game::Container& c) override { Triggered(other, c); }
    void Trigger(Collider& other, game::CoinBehavior& c) override { Triggered(other, c); }
    void Trigger(Collider& other, game::MouseTrap& t) override { Triggered(other, t); }

    // The label names the overload that was called, so a test sees which one the coin chose.
    void VisitCoin(game::CoinBehavior& c) override { Note("CoinBehavior", c); }
    void VisitCoin(game::CoinInvincible& c) override { Note("CoinInvincible", c); }
    void VisitCoin(game::CoinSlowMotion& c) override { Note("CoinSlowMotion", c); }
    void VisitCoin(game::CoinMultiplier& c) override { Note("CoinMultiplier", c); }

private:
    void Note(const std::string& operation, const Component& reporter) {
        Reports.push_back(operation + "(" + reporter.GetSceneObject().Name() + ")");
    }
    // The contact is noted before its collider is checked, so triggers by other colliders appear
    // in Reports as well.
    void Triggered(Collider& other, game::Collidable& reporter) {
        Note("Trigger", reporter);
        if (&other != Mouse) {
            reporter.SetTriggered(false);
        }
    }
};

}  // namespace mm::test

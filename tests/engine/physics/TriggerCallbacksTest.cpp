/*
 * Checks when triggers report entering and leaving, and to whom. The shared fixture sends a
 * kinematic ball through a trigger box, with a contact log on either side writing to one journal
 * in the order of delivery. Derived fixtures vary the collision groups and masks, or remove the
 * trigger from inside its own callback and bring it back. Travel helpers run the steps, so a test
 * sets up its hooks first, then travels, then reads the journal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsTestSupport.h"

namespace mm::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// A kinematic ball travelling along x through a trigger box at the origin. The trigger is made
// first, so that in each pair it hears of a contact before the ball does.
class TriggerTest : public PhysicsTest {
protected:
    TriggerTest() {
        trigger = &AddBox("Trigger", {0, 0, 0}, {1, 1, 1}, true);
        AddLog(*trigger, "trigger");
        // With a radius of 0.5 against a box half 0.5 wide, the ball overlaps the trigger while
        // its x is between -1 and 1; -3 and 3 are well clear and 0 is inside.
        ball = &AddBall("Ball", {-3, 0, 0}, true);
        AddLog(ball->GetSceneObject(), "ball");
    }

    // Moves the ball by MovePosition, 0.1 a step, to x.
    void TravelTo(float x) {
        while (std::abs(ball->Position().x - x) > 1e-3f) {
            // The clamp shortens the last move, so the ball lands on x instead of swinging around
            // it, which would keep the loop from ending.
            const float step = std::clamp(x - ball->Position().x, -0.1f, 0.1f);
            ball->MovePosition(ball->Position() + Vector3{step, 0, 0});
            runner.Step();
        }
        // A further step with the ball at its goal, before the caller reads the journal.
        runner.Step();
    }

    SceneObject* trigger = nullptr;
    Rigidbody* ball = nullptr;
};

TEST_F(TriggerTest, EntersAndExitsOncePerCrossing) {
    TravelTo(3);
    TravelTo(-3);
    EXPECT_THAT(Entries(), ElementsAre("trigger.TriggerEnter(Ball)", "ball.TriggerEnter(Trigger)",
                                       "trigger.TriggerExit(Ball)", "ball.TriggerExit(Trigger)",
                                       "trigger.TriggerEnter(Ball)", "ball.TriggerEnter(Trigger)",
                                       "trigger.TriggerExit(Ball)", "ball.TriggerExit(Trigger)"));
}

// Groups and masks: a pair meets only where each one's group has a bit of the other's mask,
// whichever of the two sets it, before or after they entered the world.
struct Groups {
    // Groups and masks are sets of bits, so 2 | 4 in a mask admits either group.
    int BallGroup;
    int BallMask;
    int TriggerGroup;
    int TriggerMask;
    // True when BallGroup shares a bit with TriggerMask and TriggerGroup shares one with BallMask;
    // one direction alone is not enough.
    bool Meet;
};

class TriggerGroupsTest : public TriggerTest, public ::testing::WithParamInterface<Groups> {
protected:
    void SetGroups(const Groups& groups) {
        auto& ballCollider = *ball->GetComponent<SphereCollider>();
        ballCollider.SetCollisionGroup(groups.BallGroup);
        ballCollider.SetCollisionMask(groups.BallMask);
        auto& triggerCollider = *trigger->GetComponent<BoxCollider>();
        triggerCollider.SetCollisionGroup(groups.TriggerGroup);
        triggerCollider.SetCollisionMask(groups.TriggerMask);
    }

    void ExpectCrossing() {
        TravelTo(3);
        // Both sides are counted, since a refused pair must stay silent for the ball as well as
        // for the trigger.
        EXPECT_EQ(Count("trigger.TriggerEnter(Ball)"), GetParam().Meet ? 1 : 0);
        EXPECT_EQ(Count("ball.TriggerEnter(Trigger)"), GetParam().Meet ? 1 : 0);
    }
};

TEST_P(TriggerGroupsTest, MeetOnlyWhereGroupAndMaskAgree) {
    SetGroups(GetParam());
    ExpectCrossing();
}

TEST_P(TriggerGroupsTest, TakeEffectInTheWorld) {
    // This step brings both colliders into the world with their earlier groups, so the new ones
    // have to reach objects already being simulated.
    runner.Step();
    SetGroups(GetParam());
    ExpectCrossing();
}

// The third case fails because the trigger's mask of 2 leaves out the ball's default group. In the
// fourth that mask admits the ball's group 2, but the ball's mask of 4 leaves out the trigger's
// default group. In the fifth, group 4 is found in 2 | 4.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerGroupsTest,
    ::testing::Values(Groups{Collider::DefaultGroup, Collider::AllGroups, Collider::DefaultGroup,
                             Collider::AllGroups, true},
                      Groups{2, Collider::AllGroups, Collider::DefaultGroup, 2, true},
                      Groups{Collider::DefaultGroup, Collider::AllGroups, Collider::DefaultGroup, 2,
                             false},
                      Groups{2, 4, Collider::DefaultGroup, 2, false},
                      Groups{4, Collider::AllGroups, Collider::DefaultGroup, 2 | 4, true}));

enum class Removal { Deactivate, DisableCollider, Destroy };

class TriggerRemovedInItsCallbackTest : public TriggerTest,
                                        public ::testing::WithParamInterface<Removal> {
protected:
    void Remove() {
        switch (GetParam()) {
            case Removal::Deactivate:
                trigger->SetActive(false);
                break;
            case Removal::DisableCollider:
                trigger->GetComponent<BoxCollider>()->SetEnabled(false);
                break;
            case Removal::Destroy:
                // Destruction takes effect later than this call, unlike the other two, yet the
                // callbacks still due must stop just the same.
                Object::Destroy(trigger);
                break;
        }
    }
};

TEST_P(TriggerRemovedInItsCallbackTest, SendsNothingMore) {
    // Set while the trigger has a single log, so the lookup cannot pick the second one added next.
    trigger->GetComponent<ContactLog>()->OnReceive = [this] { Remove(); };
    AddLog(*trigger, "second");  // after the one that removes
    // Goes in, out and in again: the removed trigger must cause no enter for the second log or the
    // ball, no exit on leaving and no new enter on return.
    TravelTo(0);
    TravelTo(3);
    TravelTo(0);
    EXPECT_THAT(Entries(), ElementsAre("trigger.TriggerEnter(Ball)"));
}

// Reuses Remove but has its own list of cases below, without Destroy, since a destroyed trigger
// cannot be brought back.
class TriggerRestoredTest : public TriggerRemovedInItsCallbackTest {};

TEST_P(TriggerRestoredTest, ComesBackWithANewEnter) {
    auto& log = *trigger->GetComponent<ContactLog>();
    log.OnReceive = [this] { Remove(); };
    TravelTo(0);
    // Cleared before the trigger returns, or the new enter would remove it again.
    log.OnReceive = nullptr;
    journal.clear();
    // Both switches are turned on whichever one the case turned off, so the test needs no branch.
    trigger->SetActive(true);
    trigger->GetComponent<BoxCollider>()->SetEnabled(true);
    // The ball has stayed at 0, inside the box, so one step must report the overlap without any
    // movement. The matcher leaves open which side hears first.
    runner.Step();
    EXPECT_THAT(Entries(),
                UnorderedElementsAre("trigger.TriggerEnter(Ball)", "ball.TriggerEnter(Trigger)"));
}

INSTANTIATE_TEST_SUITE_P(Removals, TriggerRemovedInItsCallbackTest,
                         ::testing::Values(Removal::Deactivate, Removal::DisableCollider,
                                           Removal::Destroy));
INSTANTIATE_TEST_SUITE_P(Removals, TriggerRestoredTest,
                         ::testing::Values(Removal::Deactivate, Removal::DisableCollider));

TEST_F(TriggerTest, TriggerOnAnObjectActivatedLaterReportsOnceActive) {
    // Placed right on the resting ball. It is made after the ball, so here the ball hears first,
    // the reverse of the fixture's own pair.
    auto& late = AddBox("Late", {-3, 0, 0}, {1, 1, 1}, true);
    late.SetActive(false);
    AddLog(late, "late");
    runner.Step(5);
    EXPECT_THAT(Entries(), IsEmpty());

    late.SetActive(true);
    runner.Step();
    EXPECT_THAT(Entries(), ElementsAre("ball.TriggerEnter(Late)", "late.TriggerEnter(Ball)"));
    journal.clear();
    // A single move of 3 upwards clears the box at once, so one step is enough for both exits.
    ball->MovePosition({-3, 3, 0});
    runner.Step();
    EXPECT_THAT(Entries(), ElementsAre("ball.TriggerExit(Late)", "late.TriggerExit(Ball)"));
}

}  // namespace
}  // namespace mm::test

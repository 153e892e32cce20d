/*
 * Carries triggers through targets that have no dynamic body, or lays one over the parts of such a
 * body, and checks which enter and exit callbacks come and when. Each parameter case puts a log on
 * its target and builds a kinematic mover; the loop then moves the body, runs one step and reads
 * the new journal entries, so that every callback is tied to the position just reached. The last
 * test turns this round: the log sits on a resting trigger, which covers several parts at once and
 * is then shifted off one of them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "PhysicsTestSupport.h"

namespace mm::test {
namespace {

enum class Mover { Sphere, SmallSphere, Box, Capsule };
enum class Target { TriggerBox, LargeTriggerBox, TriggerSphereOnABody, KinematicBodysBox };

// Triggers that meet no dynamic body are decided by the overlap of the shapes alone. A trigger
// on a kinematic body travels along x, 0.1 a step, from -3.08 through a target at the origin:
// its first step of overlap is 0.02 within reach, less than a box's margin, so a test that
// misses a margin or loses a deep overlap reports at another place or twice.
struct OverlapCase {
    const char* Name;
    Mover Moving;
    Target Met;
    // The mover's x after the first step that overlaps; `ExitAt` is its x after the first step
    // that no longer does. A sphere of radius 0.5 reaches a box of half width 0.5 at a distance of
    // 1: it stands at -1.08 outside, enters at -0.98, still overlaps at 0.92 and exits at 1.02.
    float EnterAt;
    float ExitAt;
};

class TriggerOverlapTest : public PhysicsTest, public ::testing::WithParamInterface<OverlapCase> {
protected:
    static void AddShape(SceneObject& object, Mover shape) {
        switch (shape) {
            case Mover::Sphere:
            case Mover::SmallSphere:
                object.AddComponent<SphereCollider>().SetRadius(shape == Mover::Sphere ? 0.5f
                                                                                       : 0.1f);
                break;
            case Mover::Box:
                object.AddComponent<BoxCollider>().SetSize({1, 1, 1});
                break;
            case Mover::Capsule: {
                auto& capsule = object.AddComponent<CapsuleCollider>();
                capsule.SetRadius(0.3f);
                capsule.SetHeight(1.5f);
                break;
            }
        }
        // Finds the shape just added through its base class, so the object must carry no other
        // collider when it comes here.
        object.GetComponent<Collider>()->SetIsTrigger(true);
    }

    static SceneObject& MakeTarget(Target target) {
        switch (target) {
            case Target::TriggerBox:
                return AddBox("Target", {0, 0, 0}, {1, 1, 1}, true);
            case Target::LargeTriggerBox:
                return AddBox("Target", {0, 0, 0}, {4, 4, 4}, true);
            case Target::TriggerSphereOnABody: {
                Rigidbody& body = AddBall("Target", {0, 0, 0}, true);
                body.GetComponent<SphereCollider>()->SetIsTrigger(true);
                return body.GetSceneObject();
            }
            // The box itself is no trigger here. The mover's shape is one, and that is enough for
            // the target's log to be called.
            case Target::KinematicBodysBox: {
                SceneObject& box = AddBox("Target", {0, 0, 0}, {1, 1, 1});
                box.AddComponent<Rigidbody>().SetIsKinematic(true);
                return box;
            }
        }
        throw std::logic_error("MakeTarget: unknown target");
    }
};

TEST_P(TriggerOverlapTest, EntersWhereTheShapesMeetAndExitsWhereTheyPart) {
    const OverlapCase& test = GetParam();
    AddLog(MakeTarget(test.Met), "target");
    SceneObject& mover = SceneObject::Create("Mover");
    mover.GetTransform().SetPosition({-3.08f, 0, 0});
    AddShape(mover, test.Moving);
    auto& body = mover.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);

    // Empty until the callback comes, which tells a missing callback from one at x = 0 and lets a
    // repeated one be noticed.
    std::optional<float> enteredAt;
    std::optional<float> exitedAt;
    // `seen` lives as long as the loop, so each journal entry is read once, right after the step
    // that wrote it. The last position is 3.02, beyond the longest reach of 2.1, so the exit is
    // due before the loop ends.
    for (std::size_t seen = 0; body.Position().x < 3.0f;) {
        body.MovePosition(body.Position() + Vector3{0.1f, 0, 0});
        runner.Step();
        for (; seen < journal.size(); ++seen) {
            const std::string& entry = journal[seen].Entry;
            ASSERT_TRUE(entry == "target.TriggerEnter(Mover)" ||
                        entry == "target.TriggerExit(Mover)")
                << entry;
            std::optional<float>& at = entry == "target.TriggerEnter(Mover)" ? enteredAt : exitedAt;
            EXPECT_FALSE(at.has_value()) << "a second " << entry;
            at = body.Position().x;
        }
    }
    ASSERT_TRUE(enteredAt.has_value());
    ASSERT_TRUE(exitedAt.has_value());
    EXPECT_NEAR(*enteredAt, test.EnterAt, 1e-3f);
    EXPECT_NEAR(*exitedAt, test.ExitAt, 1e-3f);
}

// The reach is the sum of both half widths along x. The capsule's is 0.3 + 0.5 = 0.8, which gives
// -0.78 and 0.82; the small sphere's is 0.1 + 2 = 2.1, which gives -2.08 and 2.12, and between
// -1.9 and 1.9 it lies wholly inside the box.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TriggerOverlapTest,
    ::testing::Values(
        OverlapCase{"SphereThroughBox", Mover::Sphere, Target::TriggerBox, -0.98f, 1.02f},
        OverlapCase{"SphereThroughSphereOnABody", Mover::Sphere, Target::TriggerSphereOnABody,
                    -0.98f, 1.02f},
        OverlapCase{"BoxThroughBox", Mover::Box, Target::TriggerBox, -0.98f, 1.02f},
        OverlapCase{"CapsuleThroughBox", Mover::Capsule, Target::TriggerBox, -0.78f, 0.82f},
        OverlapCase{"SphereThroughAKinematicBodysBox", Mover::Sphere, Target::KinematicBodysBox,
                    -0.98f, 1.02f},
        OverlapCase{"SmallSphereDeepThroughALargeBox", Mover::SmallSphere, Target::LargeTriggerBox,
                    -2.08f, 2.12f}),
    [](const auto& info) { return std::string(info.param.Name); });

// A trigger over a body's parts hears of each part on its own, however many it covers, and of
// each part it leaves.
using TriggerOverPartsTest = PhysicsTest;

TEST_F(TriggerOverPartsTest, EachPartOfABodyUnderATriggerReportsOnItsOwn) {
    SceneObject& body = SceneObject::Create("Body");
    body.AddComponent<Rigidbody>().SetIsKinematic(true);
    for (int i = 0; i < 6; ++i) {
        AddBox("Part" + std::to_string(i), {static_cast<float>(i), 0, 0}, {0.5f, 0.5f, 0.5f})
            .GetTransform()
            .SetParent(&body.GetTransform());
    }
    // Spans x from -0.5 to 5.5, while the parts, each 0.5 wide, span -0.25 to 5.25, so all six lie
    // under it from the first step.
    SceneObject& trigger = AddBox("Trigger", {2.5f, 0, 0}, {6, 1, 1}, true);
    AddLog(trigger, "trigger");
    runner.Step();
    EXPECT_THAT(Entries(), ::testing::UnorderedElementsAre(
                               "trigger.TriggerEnter(Part0)", "trigger.TriggerEnter(Part1)",
                               "trigger.TriggerEnter(Part2)", "trigger.TriggerEnter(Part3)",
                               "trigger.TriggerEnter(Part4)", "trigger.TriggerEnter(Part5)"));

    journal.clear();
    // Now spans 0.5 to 6.5: Part0 ends at 0.25 and is left, Part1 begins at 0.75 and stays. The
    // extra steps would show a repeated exit, or a new enter from a part that never left.
    trigger.GetTransform().SetPosition({3.5f, 0, 0});
    runner.Step(3);
    EXPECT_THAT(Entries(), ::testing::ElementsAre("trigger.TriggerExit(Part0)"));
}

}  // namespace
}  // namespace mm::test

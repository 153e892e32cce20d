/*
 * Grows a labyrinth by 500 boxes for each milestone and checks every box as it is added. The
 * committed content is loaded once for the suite and shared by the milestones. For each box the
 * test asks the milestone for the layout at the distance reached, generates the box with those
 * counts, and checks its place on the axis, its filling and the length of the runway. At the end
 * the labyrinth is emptied so that the next milestone starts with a clear scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "game/application/LevelPreset.h"
#include "game/application/TemplateSetup.h"
#include "game/labyrinth/Container.h"
#include "game/labyrinth/ContainerProperties.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/labyrinth/LabyrinthBuilder.h"
#include "game/labyrinth/LabyrinthRegistration.h"
#include "game/labyrinth/Obstacle.h"
#include "game/labyrinth/TemplateStore.h"
#include "game/run/RunRegistration.h"

namespace mm {
namespace {

// The committed templates, loaded once as the game loads them, in an engine that outlives them.
class CommittedContent {
public:
    HeadlessRunner& Runner() { return _runner; }

    // Registers component types and asset loaders first, because the setup at the end works with
    // templates that need them.
    CommittedContent() : _assets(MM_ASSETS) {
        RegisterRenderComponents(_registry);
        RegisterPhysicsComponents(_registry);
        RegisterAnimationComponents(_registry);
        game::RegisterLabyrinthComponents(_registry);
        game::RegisterRunComponents(_registry);
        RegisterRenderAssets(_assets);
        RegisterAnimationAssets(_assets);
        JsonTemplate::RegisterLoader(_assets, _registry);
        // The traps' animators need it; the builder needs no physics world.
        _runner.GetEngine().AddSystem(std::make_unique<AnimationSystem>(&_registry));
        game::TemplateSetup::Install(_resources);
    }
    // LevelPreset and TemplateStore hold what they were given in static state. It is cleared here,
    // before the members are destroyed, so that neither is left pointing at dead resources.
    ~CommittedContent() {
        game::LevelPreset::UseTemplates(nullptr);
        game::TemplateStore::UseResources(nullptr);
    }

private:
    // Declared first and therefore destroyed last, which is what lets the engine outlive the
    // templates.
    HeadlessRunner _runner;
    ComponentRegistry _registry;
    AssetStore _assets;
    // Built from the asset store and the registry, so it must stay declared after both.
    Resources _resources{_assets, _registry};
};

class MilestoneGrowth : public ::testing::TestWithParam<const char*> {
public:
    // Loading happens once for the whole suite rather than once for each of the milestones.
    static void SetUpTestSuite() { s_content = std::make_unique<CommittedContent>(); }
    static void TearDownTestSuite() {
        // Releases the content while the program is still running, instead of leaving it to the
        // destruction of statics at exit.
        s_content.reset();
        // The console setting is global, so logging is left on for whatever runs next in the same
        // process.
        Log::SetConsoleEnabled(true);
    }

protected:
    static inline std::unique_ptr<CommittedContent> s_content;
};

// The length of one container as read from its template. Distances in the test are counted in this
// unit, not in world units.
float Unit() {
    const auto& container =
        game::TemplateStore::PrototypeOf(*game::TemplateStore::ByName("Container"));
    return container.GetComponent<game::Container>()->LocalLengthOnZ();
}

// Each container holds what the layout gives it: o extended obstacles each with its coin and b
// groups in a container that takes all path objects, o + b groups in a coin-only one, nothing in
// the rest.
void ExpectFilledByLayout(const game::LabyrinthBox& box, const game::ContainerProperties& layout,
                          int boxIndex) {
    using Type = game::Container::ContainerType;
    // With 2 obstacles and 3 bonuses, a container for all path objects must hold 2 obstacles and 3
    // groups, a coin-only one 0 and 5, and any other type 0 and 0.
    for (const Ref<game::Container>& container : box.Containers()) {
        const auto obstacles = container->GetPathObjects<game::Obstacle>();
        // Whatever is not an obstacle counts as a group, so a stray object of another kind would
        // also upset this number.
        const std::size_t groups = container->GetPathObjects().size() - obstacles.size();
        const auto total = static_cast<std::size_t>(layout.Obstacles() + layout.Bonuses());
        std::size_t expectedObstacles = 0;
        std::size_t expectedGroups = 0;
        if (container->Type == Type::AllPathObjects) {
            expectedObstacles = static_cast<std::size_t>(layout.Obstacles());
            expectedGroups = static_cast<std::size_t>(layout.Bonuses());
        } else if (container->Type == Type::CoinOnly) {
            expectedGroups = total;
        }
        ASSERT_EQ(obstacles.size(), expectedObstacles)
            << "box " << boxIndex << " " << container->GetSceneObject().Name();
        ASSERT_EQ(groups, expectedGroups)
            << "box " << boxIndex << " " << container->GetSceneObject().Name();
    }
}

void ExpectOnTheAxis(const game::LabyrinthBox& box, int boxIndex) {
    const Transform& transform = box.GetTransform();
    ASSERT_NEAR(transform.Position().x, 0.0f, 1e-3f) << "box " << boxIndex;
    ASSERT_NEAR(transform.Position().y, 0.0f, 1e-3f) << "box " << boxIndex;
    // Flipped or not, a box stays in line with the chain.
    ASSERT_NEAR(std::abs(transform.Forward().z), 1.0f, 1e-4f) << "box " << boxIndex;
}

TEST_P(MilestoneGrowth, FiveHundredBoxesFillByTheLayoutOnTheAxis) {
    const auto milestone = game::LevelPreset::MilestoneByName(GetParam());
    ASSERT_NE(milestone, nullptr);
    HeadlessRunner& runner = s_content->Runner();
    game::LabyrinthBuilder builder;
    // Both settings go in before the restart, so that the first box is already built with this
    // milestone's values.
    builder.ChangeBuilderSettings(milestone->Builder);
    builder.ChangeFactorySettings(milestone->Factory);
    builder.RestartBuilder(1);
    const float unit = Unit();
    // Starts from the runway the restart has already laid, so the first layout is the one for that
    // distance and not for zero.
    float distance = builder.RunwayLength() / unit;
    // Reads the last box, so the restart above has to leave at least one.
    float lastZ = builder.LabyrinthBoxes().back()->GetTransform().Position().z;
    for (int i = 0; i < 500; ++i) {
        // The cast drops the fraction: at 12.7 units the layout for 12 is used.
        const auto layout =
            game::ContainerProperties::ByName(milestone->Properties, static_cast<int>(distance));
        ASSERT_NO_THROW(builder.GenerateLabyrinth(layout.Obstacles(), layout.Bonuses()))
            << "box " << i;
        game::LabyrinthBox& box = *builder.LabyrinthBoxes().back();
        ExpectOnTheAxis(box, i);
        // The chain grows towards negative z, so a new box must lie strictly further along than
        // the one before.
        ASSERT_LT(box.GetTransform().Position().z, lastZ) << "box " << i;
        lastZ = box.GetTransform().Position().z;
        ExpectFilledByLayout(box, layout, i);
        // The runway may exceed its maximum by no more than the box just added plus one unit.
        // Without old boxes being removed, it would soon break this limit.
        ASSERT_LE(builder.RunwayLength(),
                  game::LabyrinthBuilder::MaxRunwayLength + 1.0f + box.LocalLengthOnZ())
            << "box " << i;
        // Counts all the boxes laid so far and never shrinks, unlike the runway, which loses its
        // old boxes.
        distance += box.LocalLengthOnZ() / unit;
        // True for i = 9, 19, 29 and so on. Deleted objects wait for a frame, so without these
        // steps they would pile up over the 500 boxes.
        if (i % 10 == 9) {
            runner.Step();  // the deleted boxes go
        }
    }
    // The engine is shared with the next milestone. The restart drops the boxes and the step lets
    // their deletion take place.
    builder.RestartBuilder(0);
    runner.Step();
}

INSTANTIATE_TEST_SUITE_P(EveryMilestone, MilestoneGrowth,
                         ::testing::Values("F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
                                           "F9", "M0", "M1", "M2", "M3", "M4", "M5", "M6", "M7",
                                           "M8", "M9"));

}  // namespace
}  // namespace mm

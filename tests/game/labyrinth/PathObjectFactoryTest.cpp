/*
 * Checks what the path object factory makes by replaying its random draws. One test seeds the
 * generator, lets the factory work, seeds it again and makes the same draws by hand, so the two
 * must agree. The other takes the coins away and checks that a failed attempt leaves nothing
 * behind. The fixture keeps its own settings, which the replay draws from and the second test
 * changes.
 */
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/labyrinth/PathObjectFactory.h"
#include "game/labyrinth/PathObjectPlacement.h"
#include "game/labyrinth/TemplateStore.h"
#include "game/run/Stone.h"
#include "tests/game/labyrinth/LabyrinthTestFixture.h"

namespace mm::game {
namespace {

using test::LabyrinthTemplates;

class PathObjectFactoryTest : public test::LabyrinthTestFixture {
protected:
    PathObjectFactoryTest() {
        // Two obstacles of unequal weight and two coins make the template draws matter: a single
        // entry would be picked whatever the random value.
        settings.Obstacles = {{templates.Make(templates.PathObject("StoneA", "Stone", 0.4f)), 1},
                              {templates.Make(templates.PathObject("StoneB", "Stone", 0.4f)), 2}};
        settings.Coins = {{templates.Make(LabyrinthTemplates::Coin("Cheese")), 1},
                          {templates.Make(LabyrinthTemplates::Coin("Gold")), 1}};
        factory.ChangeFactorySettings(settings);
    }

    FactorySettings settings;
    PathObjectFactory factory;
};

TEST_F(PathObjectFactoryTest, DrawsTemplateVariationPoseCoinOffsetCoinAndYawInThatOrder) {
    const Vector3 base(0, 0, 2);
    // Several seeds make it unlikely that a wrong draw order passes by chance.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        PathObject* made = factory.GeneratePathObject(base, PathObjectType::ObstacleExtended);
        ASSERT_NE(made, nullptr);

        // Back to the same starting state. From here the calls must follow the factory's order
        // exactly, since one draw added, dropped or moved shifts all later values.
        Random::InitState(seed);
        const auto original = settings.GetRandomPathObject(PathObjectType::ObstacleExtended);
        // The variation is read from the template's prototype, so the replay needs no second
        // object in the scene.
        const auto& variation = TemplateStore::PrototypeOf(*original)
                                    .GetComponent<PathObject>()
                                    ->GetRandomLocationVariation();
        Vector3 position;
        Vector3 euler;
        ASSERT_TRUE(
            PathObjectPlacement::GeneratePathObjectTransform(variation, base, position, euler));
        Vector3 offset;
        // With a zero base the result is the coin's offset alone; it is added to the obstacle's
        // position in the check further down.
        ASSERT_TRUE(PathObjectPlacement::GenerateCoinTransform(
            dynamic_cast<const ObstacleTransformVariation*>(&variation), {}, offset));
        const auto coin = settings.GetRandomCoinObject();
        const float yaw = Random::Range(0.0f, 360.0f);

        const Transform& obstacle = made->GetTransform();
        EXPECT_EQ(made->GetSceneObject().Name(), original->Name());
        EXPECT_EQ(obstacle.Position(), position);
        // Rotations are compared by angle because they pass through quaternions, while the
        // obstacle's position must match exactly.
        EXPECT_LT(Quaternion::Angle(obstacle.Rotation(), Quaternion::Euler(euler)), 0.01f);
        ASSERT_EQ(obstacle.ChildCount(), 1);
        const Transform& placedCoin = obstacle.GetChild(0);
        EXPECT_EQ(placedCoin.GetSceneObject().Name(), coin->Name());
        EXPECT_LT(Vector3::Distance(placedCoin.Position(), position + offset), 1e-5f);
        // The coin's world rotation is its own yaw, even though it hangs under an obstacle that
        // may be turned.
        EXPECT_LT(Quaternion::Angle(placedCoin.Rotation(), Quaternion::Euler(0, yaw, 0)), 0.01f);
    }
}

TEST_F(PathObjectFactoryTest, AMissingCoinFailsTheAttemptAndRemovesTheObstacle) {
    settings.Coins.clear();
    factory.ChangeFactorySettings(settings);
    EXPECT_EQ(factory.GeneratePathObject({}, PathObjectType::ObstacleExtended), nullptr);
    // A simple obstacle needs no coin, so it still succeeds with the empty list.
    EXPECT_NE(factory.GeneratePathObject({}, PathObjectType::ObstacleSimple), nullptr);
    // One frame runs before the count, so a removal that waits for the frame to finish is
    // included.
    runner.Step();
    int stones = 0;
    for (const SceneObject* root : SceneManager::Current().ActiveScene().GetRootObjects()) {
        stones += root->GetComponent<Stone>() != nullptr ? 1 : 0;
    }
    // Two attempts, one stone: the one left belongs to the simple obstacle, and the failed attempt
    // logged the single error.
    EXPECT_EQ(stones, 1);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace mm::game

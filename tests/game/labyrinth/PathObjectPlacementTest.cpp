/*
 * Checks that placement makes its random draws in a fixed order and fails cleanly on bad texts.
 * The draw tests seed the shared generator, make the expected draws by hand, seed it again with
 * the same number and then call the placement code. Since the results are compared exactly, a draw
 * that is added, dropped or swapped changes a value and shows up. The failure tests start from
 * nonzero outputs and expect false, zeroed outputs and one logged exception.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/labyrinth/ObstacleTransformVariation.h"
#include "game/labyrinth/PathObjectPlacement.h"
#include "game/labyrinth/PathObjectTransformVariation.h"
#include "tests/engine/platform/LogRecorder.h"

namespace mm::game {
namespace {

const Vector3 DefaultPosition(1.0f, 2.0f, 3.0f);

// The rotation's x text is empty and so takes a free angle, its y is a choice of two intervals,
// and its z is a plain number that draws nothing.
TEST(PathObjectPlacementTest, DrawsPositionThenRotationInAxisOrder) {
    const PathObjectTransformVariation variation({"[-0.3, 0.3]", "0.1", "5"},
                                                 {"", "[-55, -50]U[-130, -125]", "0"});
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        Random::InitState(seed);
        // A single interval still goes through the choice of a piece, so one integer draw comes
        // before the float for x.
        Random::Range(0, 1);
        const float x = Random::Range(-0.3f, 0.3f);
        const float angleX = Random::Range(0.0f, 360.0f);
        // The integer range excludes its upper end, so Range(0, 2) gives 0 for the first interval
        // or 1 for the second.
        const float angleY = Random::Range(0, 2) == 0 ? Random::Range(-55.0f, -50.0f)
                                                      : Random::Range(-130.0f, -125.0f);
        Random::InitState(seed);
        Vector3 position;
        Vector3 rotation;
        ASSERT_TRUE(PathObjectPlacement::GeneratePathObjectTransform(variation, DefaultPosition,
                                                                     position, rotation));
        // Position.Z is never read: the slot decides z.
        EXPECT_EQ(position, Vector3(x, 0.1f, 3.0f));
        EXPECT_EQ(rotation, Vector3(angleX, angleY, 0.0f));
    }
}

// The three angles match the first draws after seeding, so an axis that keeps its default position
// must not touch the generator.
TEST(PathObjectPlacementTest, AxesWithoutTextKeepTheDefaultAndTurnFreely) {
    const PathObjectTransformVariation variation;
    Random::InitState(4);
    const float angleX = Random::Range(0.0f, 360.0f);
    const float angleY = Random::Range(0.0f, 360.0f);
    const float angleZ = Random::Range(0.0f, 360.0f);
    Random::InitState(4);
    Vector3 position;
    Vector3 rotation;
    ASSERT_TRUE(PathObjectPlacement::GeneratePathObjectTransform(variation, DefaultPosition,
                                                                 position, rotation));
    EXPECT_EQ(position, DefaultPosition);
    EXPECT_EQ(rotation, Vector3(angleX, angleY, angleZ));
}

TEST(PathObjectPlacementTest, MalformedTextFailsWithZeroOutputsAndALoggedException) {
    struct Case {
        const char* name;
        PathObjectTransformVariation variation;
    };
    // The second case has valid position texts and breaks only in the rotation, so a position that
    // was already worked out must be zeroed too.
    const Case cases[] = {
        {"position", PathObjectTransformVariation({"[0.1]", "", ""})},
        {"rotation", PathObjectTransformVariation({"0.5", "0.5", ""}, {"0", "x", "0"})},
    };
    for (const Case& c : cases) {
        // A new recorder for each case keeps the count of one exception from adding up over the
        // loop.
        test::LogRecorder log;
        // Nines differ from both zero and the default position, so outputs left untouched or set
        // to the default would fail.
        Vector3 position(9.0f, 9.0f, 9.0f);
        Vector3 rotation(9.0f, 9.0f, 9.0f);
        EXPECT_FALSE(PathObjectPlacement::GeneratePathObjectTransform(c.variation, DefaultPosition,
                                                                      position, rotation));
        EXPECT_EQ(position, Vector3::zero()) << c.name;
        EXPECT_EQ(rotation, Vector3::zero()) << c.name;
        EXPECT_EQ(log.Count(LogKind::Exception), 1u) << c.name;
    }
}

TEST(PathObjectPlacementTest, CoinPositionDrawsEachAxisInOrder) {
    // The coin's texts are the third argument. The plain 0.4 for y draws nothing, so z's choice
    // and float follow directly after x's.
    const ObstacleTransformVariation variation({}, {}, {"[-0.1, 0.1]", "0.4", "[0, 0.2]"});
    Random::InitState(8);
    Random::Range(0, 1);
    const float x = Random::Range(-0.1f, 0.1f);
    Random::Range(0, 1);
    const float z = Random::Range(0.0f, 0.2f);
    Random::InitState(8);
    Vector3 coin;
    ASSERT_TRUE(PathObjectPlacement::GenerateCoinTransform(&variation, Vector3::zero(), coin));
    EXPECT_EQ(coin, Vector3(x, 0.4f, z));
}

TEST(PathObjectPlacementTest, CoinWithoutTextsSitsAtTheDefault) {
    // These texts are in the first argument, not the coin's, and must not move the coin to 0.5.
    const ObstacleTransformVariation variation({"0.5", "0.5", ""});
    Vector3 coin(9.0f, 9.0f, 9.0f);
    ASSERT_TRUE(PathObjectPlacement::GenerateCoinTransform(&variation, Vector3::zero(), coin));
    EXPECT_EQ(coin, Vector3::zero());
}

TEST(PathObjectPlacementTest, CoinFailuresAreLoggedAndGiveZero) {
    const ObstacleTransformVariation malformed({}, {}, {"0", "[1, 2", "nope"});
    // A null variation takes the same failure path as a malformed one: false, zero and one logged
    // exception.
    const ObstacleTransformVariation* const variations[] = {&malformed, nullptr};
    for (const ObstacleTransformVariation* variation : variations) {
        test::LogRecorder log;
        Vector3 coin(9.0f, 9.0f, 9.0f);
        // The default is one here, so the expected zero cannot be the default handed back.
        EXPECT_FALSE(PathObjectPlacement::GenerateCoinTransform(variation, Vector3::one(), coin));
        EXPECT_EQ(coin, Vector3::zero());
        EXPECT_EQ(log.Count(LogKind::Exception), 1u);
    }
}

}  // namespace
}  // namespace mm::game

/*
 * Checks the placement tables of the coin groups and obstacles that can lie on a path. Kinds()
 * lists each type with the number of variations it should have, and gtest runs the parameterised
 * test once per entry. That test creates the object outside a scene, draws a transform from each
 * variation and, for obstacles, compares the side of the coin with the side of the obstacle. A
 * separate test pins exact texts where the comparison of sides says nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/loop/HeadlessRunner.h"
#include "game/labyrinth/ObstacleTransformVariation.h"
#include "game/labyrinth/PathObjectPlacement.h"
#include "game/labyrinth/RangeString.h"
#include "game/run/Branch.h"
#include "game/run/CoinCombo1.h"
#include "game/run/CoinCombo2.h"
#include "game/run/CoinCombo3.h"
#include "game/run/CoinCombo4.h"
#include "game/run/MouseTrap.h"
#include "game/run/ObstacleDuctTape.h"
#include "game/run/ObstaclePencil.h"
#include "game/run/ObstacleRubber.h"
#include "game/run/ObstacleRuler.h"
#include "game/run/ObstacleScissors.h"
#include "game/run/ObstacleTorch.h"
#include "game/run/Pinecone.h"
#include "game/run/Stick.h"
#include "game/run/Stone.h"
#include "game/run/Stump.h"
#include "game/run/Toadstool.h"

namespace mm::game {
namespace {

// One row of the table. The concrete type is hidden behind Add, so that a single test body can
// serve coin groups and obstacles alike.
struct Kind {
    std::string Name;
    std::size_t Count;
    bool IsObstacle;
    std::function<PathObject&(SceneObject&)> Add;
};

// Whether a kind is an obstacle is taken from its base class instead of being typed in, so the
// table cannot disagree with the class. The lambda captures nothing and carries T in its own type.
template <class T>
Kind KindOf(std::string name, std::size_t count) {
    return {std::move(name), count, std::is_base_of_v<Obstacle, T>,
            [](SceneObject& o) -> PathObject& { return o.AddComponent<T>(); }};
}

// Built on the first call, so the table is ready whenever gtest asks for its parameters. A new
// path object needs a row here to be covered, with the number of its variations.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> s_kinds = {
        KindOf<CoinCombo1>("CoinCombo1", 2),
        KindOf<CoinCombo2>("CoinCombo2", 2),
        KindOf<CoinCombo3>("CoinCombo3", 1),
        KindOf<CoinCombo4>("CoinCombo4", 1),
        KindOf<Stick>("Stick", 2),
        KindOf<Stone>("Stone", 1),
        KindOf<Pinecone>("Pinecone", 2),
        KindOf<Toadstool>("Toadstool", 2),
        KindOf<Stump>("Stump", 2),
        KindOf<Branch>("Branch", 4),
        KindOf<MouseTrap>("MouseTrap", 6),
        KindOf<ObstaclePencil>("ObstaclePencil", 2),
        KindOf<ObstacleDuctTape>("ObstacleDuctTape", 2),
        KindOf<ObstacleRubber>("ObstacleRubber", 8),
        KindOf<ObstacleTorch>("ObstacleTorch", 4),
        KindOf<ObstacleScissors>("ObstacleScissors", 3),
        KindOf<ObstacleRuler>("ObstacleRuler", 4),
    };
    return s_kinds;
}

// The sign of a text's values, 0 when it can be 0 or either sign.
int SignOf(const std::string& text) {
    float low = 0;
    float high = 0;
    if (text.empty()) {
        return 0;
    }
    if (text.front() != '[') {
        low = high = RangeString::ParseNumber(text);
    } else {
        // The limits start the wrong way round so that the first draw replaces both. A range's
        // sign is therefore sampled from 200 draws, not read from its text: it counts as positive
        // only if the lowest draw is above 0.
        low = 1e9f;
        high = -1e9f;
        for (int i = 0; i < 200; ++i) {
            const float v = RangeString::GetValidRandomValue(text);
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    // "0.085" gives 1, "-0.085" gives -1 and "0" gives 0.
    return low > 0 ? 1 : high < 0 ? -1 : 0;
}

class LocationVariationsTest : public ::testing::TestWithParam<Kind> {
protected:
    HeadlessRunner runner;
};

TEST_P(LocationVariationsTest, EveryTextDrawsAndCoinsSitAcrossFromTheirObstacle) {
    const Kind& kind = GetParam();
    // The owner has to stay alive for the whole test, since `pathObject` and `variations` refer to
    // a component on it.
    auto owner = SceneObject::CreateDetached(kind.Name);
    const PathObject& pathObject = kind.Add(*owner);
    const auto& variations = pathObject.LocationVariations();
    ASSERT_EQ(variations.size(), kind.Count);

    for (const auto& variation : variations) {
        Vector3 position;
        Vector3 rotation;
        ASSERT_TRUE(PathObjectPlacement::GeneratePathObjectTransform(*variation, {0, 0, 7},
                                                                     position, rotation));
        // The z handed in comes back unchanged, so a variation shifts its object across the path
        // but not along it.
        EXPECT_EQ(position.z, 7);
        const auto* obstacle = dynamic_cast<const ObstacleTransformVariation*>(variation.get());
        // Obstacles must use the variation type that also holds a coin position, and coin groups
        // must not; a null here simply means there is no coin to check.
        ASSERT_EQ(obstacle != nullptr, kind.IsObstacle);
        if (obstacle != nullptr) {
            Vector3 coin;
            ASSERT_TRUE(PathObjectPlacement::GenerateCoinTransform(obstacle, {}, coin));
            // Opposite sides give 1 x -1 = -1 and the same side gives 1. A product of 0 also
            // passes, because an obstacle in the middle has no side of its own.
            EXPECT_LE(SignOf(variation->Position().X) * SignOf(obstacle->CoinPosition().X), 0)
                << kind.Name << " puts its coin on its own side";
        }
    }
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(AllKinds, LocationVariationsTest, ::testing::ValuesIn(Kinds()),
                         [](const auto& info) { return info.param.Name; });

TEST(LocationVariationTableTest, StoneTurnsAnyWayAndToadstoolKeepsItsCoinBeside) {
    auto owner = SceneObject::CreateDetached("Kinds");
    const auto& stoneVariation = *owner->AddComponent<Stone>().LocationVariations().front();
    EXPECT_TRUE(stoneVariation.Rotation().Y.empty());

    const auto& variations = owner->AddComponent<Toadstool>().LocationVariations();
    for (std::size_t i = 0; i < 2; ++i) {
        // The cast is to a reference, so a variation of another type throws and fails the test
        // instead of being skipped.
        const auto& variation = dynamic_cast<const ObstacleTransformVariation&>(*variations[i]);
        EXPECT_EQ(variation.Position().X, "0");
        // The toadstool stands at x 0, where the test of sides passes whatever the coin does. Its
        // two variations are therefore pinned: coin at 0.085 unturned, and at -0.085 with a half
        // turn.
        EXPECT_EQ(variation.CoinPosition().X, i == 0 ? "0.085" : "-0.085");
        EXPECT_EQ(variation.Rotation().Y, i == 0 ? "0" : "180");
    }
}

}  // namespace
}  // namespace mm::game

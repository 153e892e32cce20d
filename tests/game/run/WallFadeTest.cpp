/*
 * Checks that a wall standing between eye and mouse fades, that a wall beside the line is left
 * alone, and that the shared material returns afterwards. The fixture builds the walls and the
 * fader, and Frames steps the fader by hand, so alpha carries over from one call to the next
 * within a test. Crosses is also tested directly, without any fading.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/HeadlessRunner.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/WallFade.h"

namespace mm::game {
namespace {

// An eye at the origin looks at a mouse 6 along -z; one unit box stands in between, one beside.
class WallFadeTest : public ::testing::Test {
protected:
    WallFadeTest() {
        fade = &SceneObject::Create("Camera").AddComponent<WallFade>();
        fade->FadedAlpha = 0.25f;
        fade->FadeSeconds = 0.1f;
        between = &Wall("Between", {0, 0, -3});
        beside = &Wall("Beside", {3, 0, -3});
    }

    MeshRenderer& Wall(const char* name, const Vector3& at) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<MeshFilter>().SetSharedMesh(
            std::make_shared<Mesh>(MeshPrimitives::Box()));
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(hedge);
        return renderer;
    }

    // `frames` frames of 1/60 s with the mouse at `mouse`.
    void Frames(int frames, const Vector3& mouse) {
        const Vector3 targets[] = {mouse};
        // Both walls are offered on every call, so leaving `beside` alone has to come from the
        // fader's own test of the line.
        Renderer* const candidates[] = {between, beside};
        for (int i = 0; i < frames; ++i) {
            fade->Fade({0, 0, 0}, targets, candidates, 1.0f / 60);
        }
    }

    HeadlessRunner runner;
    // Initialised before the constructor body runs, which Wall relies on when it hands this
    // material to both renderers.
    std::shared_ptr<Material> hedge = std::make_shared<Material>();
    WallFade* fade = nullptr;
    MeshRenderer* between = nullptr;
    MeshRenderer* beside = nullptr;
};

TEST_F(WallFadeTest, TheWallInTheWayFadesWithinItsSecondsAndComesBackWhenClear) {
    // Three frames are 0.05 s of the 0.1 s fade, so alpha must lie strictly between 1 and 0.25.
    Frames(3, {0, 0, -6});
    EXPECT_LT(fade->AlphaOf(*between), 1.0f);
    EXPECT_GT(fade->AlphaOf(*between), 0.25f);
    EXPECT_NE(between->SharedMaterial(), hedge) << "a copy of its own is faded, not the shared one";
    EXPECT_FLOAT_EQ(hedge->GetColor().a, 1.0f);
    // Seven frames in all make about 0.117 s, past the fade time, so alpha must have stopped at
    // 0.25.
    Frames(4, {0, 0, -6});
    EXPECT_FLOAT_EQ(fade->AlphaOf(*between), 0.25f);
    EXPECT_FLOAT_EQ(between->SharedMaterial()->GetColor().a, 0.25f);
    EXPECT_EQ(beside->SharedMaterial(), hedge);
    EXPECT_FLOAT_EQ(fade->AlphaOf(*beside), 1.0f);

    // The mouse moves out from behind it: the wall is drawn with the shared material again.
    Frames(7, {0, 0, -2});
    EXPECT_FLOAT_EQ(fade->AlphaOf(*between), 1.0f);
    EXPECT_EQ(between->SharedMaterial(), hedge);
}

TEST_F(WallFadeTest, AnEyeInsideAWallSeesItFaded) {
    const Vector3 mouse[] = {{0, 0, -6}};
    // The box reaches from z = -3.5 to -2.5, so both points, at -2 and -2.4, end in front of its
    // near face.
    const Vector3 shortOfIt[] = {{0, 0, -2}, {0.2f, 0, -2.4f}};
    EXPECT_TRUE(WallFade::Crosses(*between, {0, 0, -3}, mouse));
    EXPECT_FALSE(WallFade::Crosses(*between, {0, 0, 0}, shortOfIt));
    EXPECT_FALSE(WallFade::Crosses(*beside, {0, 0, 0}, mouse));
}

TEST_F(WallFadeTest, DisablingPutsEveryWallBack) {
    Frames(10, {0, 0, -6});
    ASSERT_NE(between->SharedMaterial(), hedge);
    fade->SetEnabled(false);
    EXPECT_EQ(between->SharedMaterial(), hedge);
}

}  // namespace
}  // namespace mm::game

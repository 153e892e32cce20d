/*
 * Checks what the image effects ask of the renderer, without looking at pixels. The null backend
 * keeps a record of blits with their sizes, texture ids and passes. Tests either call
 * OnRenderImage themselves or step the world so that the camera runs its effects, then compare the
 * record and the values left in the effect's material. Since records pile up within a frame, tests
 * that compare whole pictures call BeginFrame first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Shader.h"
#include "game/effects/BloomColor.h"
#include "game/effects/BloomEffect.h"
#include "game/effects/DeferredFogEffect.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/SourceTree.h"

namespace mm::game {
namespace {

// The image effects over the null renderer, which records every blit, with the shaders of the
// game's assets.
class ImageEffectsTest : public ::testing::Test {
protected:
    ImageEffectsTest() {
        auto backend = std::make_unique<NullRenderBackend>();
        // The plain pointer is taken before ownership moves to the world. It stays valid as long
        // as _world holds the backend.
        _backend = backend.get();
        _world = std::make_unique<test::RenderWorld>(std::move(backend));
        RegisterRenderAssets(_assets);
    }

    std::shared_ptr<const Shader> LoadShader(const std::string& name) {
        return _assets.Get<Shader>(name);
    }

    // The blits of one picture, as (source size, destination size, pass).
    struct Step {
        int SourceWidth, SourceHeight, DestinationWidth, DestinationHeight, Pass;
        bool operator==(const Step&) const = default;
    };
    std::vector<Step> Steps() const {
        std::vector<Step> steps;
        for (const auto& blit : _backend->BlitRecords()) {
            steps.push_back({blit.SourceWidth, blit.SourceHeight, blit.DestinationWidth,
                             blit.DestinationHeight, blit.Pass});
        }
        return steps;
    }

    NullRenderBackend* _backend = nullptr;
    std::unique_ptr<test::RenderWorld> _world;
    AssetStore _assets{test::AssetsFolder()};
};

TEST_F(ImageEffectsTest, BloomHalvesLevelByLevelAddsThemBackUpAndAppliesTheResult) {
    struct Case {
        const char* Name;
        int Width, Height, Iterations;
        bool Debug;
        std::vector<Step> Expected;
    };
    // Sizes halve by integer division, so 135 becomes 67. On the way up each blit writes into the
    // level made on the way down, so 67 goes back to 135 and not to 134. Halving stops before a
    // level that would follow one less than 4 high, which leaves the picture 6 high with a single
    // level.
    const Case cases[] = {
        {"1920 x 1080, 4 iterations",
         1920,
         1080,
         4,
         false,
         {{1920, 1080, 960, 540, BloomEffect::BoxDownPrefilterPass},
          {960, 540, 480, 270, BloomEffect::BoxDownPass},
          {480, 270, 240, 135, BloomEffect::BoxDownPass},
          {240, 135, 120, 67, BloomEffect::BoxDownPass},
          {120, 67, 240, 135, BloomEffect::BoxUpPass},
          {240, 135, 480, 270, BloomEffect::BoxUpPass},
          {480, 270, 960, 540, BloomEffect::BoxUpPass},
          {960, 540, 1920, 1080, BloomEffect::ApplyBloomPass}}},
        {"one iteration",
         1920,
         1080,
         1,
         false,
         {{1920, 1080, 960, 540, BloomEffect::BoxDownPrefilterPass},
          {960, 540, 1920, 1080, BloomEffect::ApplyBloomPass}}},
        {"6 high: level 0 is 3 high, below 4",
         40,
         6,
         4,
         false,
         {{40, 6, 20, 3, BloomEffect::BoxDownPrefilterPass},
          {20, 3, 40, 6, BloomEffect::ApplyBloomPass}}},
        {"debug",
         64,
         64,
         2,
         true,
         {{64, 64, 32, 32, BloomEffect::BoxDownPrefilterPass},
          {32, 32, 16, 16, BloomEffect::BoxDownPass},
          {16, 16, 32, 32, BloomEffect::BoxUpPass},
          {32, 32, 64, 64, BloomEffect::DebugBloomPass}}},
        {"more iterations than slots", 1 << 20, 1 << 20, 99, false, {}},
    };
    auto& bloom = _world->AddCamera().GetSceneObject().AddComponent<BloomEffect>();
    bloom.BloomShader = LoadShader("Bloom");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        bloom.Iterations = c.Iterations;
        bloom.Debug = c.Debug;
        RenderTexture source(c.Width, c.Height);
        RenderTexture destination(c.Width, c.Height);
        // Starts an empty record, so that Steps() holds the blits of this case alone.
        _backend->BeginFrame(1, 1);
        bloom.OnRenderImage(source, &destination);
        // With n levels there are n blits down, n - 1 back up and one to apply the result, 2n in
        // all: 8 for the first case.
        if (c.Expected.empty()) {
            // 2^20 halves 19 times before it is below 4; the slots allow 16 levels.
            EXPECT_EQ(Steps().size(), 2u * BloomEffect::MaxLevels);
            continue;
        }
        EXPECT_EQ(Steps(), c.Expected);
        // The chain must begin at the camera's picture and end in the given destination, which
        // sizes alone would not show.
        EXPECT_EQ(_backend->BlitRecords().front().SourceId, source.Id());
        EXPECT_EQ(_backend->BlitRecords().back().DestinationId, destination.Id());
    }
    EXPECT_EQ(bloom.BloomMaterial()->RenderTextures().size(), 1u) << "_SourceTex";
}

TEST_F(ImageEffectsTest, BloomHandsItsLevelsBackForTheNextPicture) {
    auto& bloom = _world->AddCamera().GetSceneObject().AddComponent<BloomEffect>();
    bloom.BloomShader = LoadShader("Bloom");
    RenderTexture source(1920, 1080);
    // Collects the ids of the textures one picture writes to. A null destination is recorded as id
    // 0, which is taken out so that only the bloom levels remain.
    const auto levelsOf = [&] {
        std::set<std::uint64_t> ids;
        _backend->BeginFrame(1, 1);
        bloom.OnRenderImage(source, nullptr);
        for (const auto& blit : _backend->BlitRecords()) {
            ids.insert(blit.DestinationId);
        }
        ids.erase(0);
        return ids;
    };
    const std::set<std::uint64_t> first = levelsOf();
    // Four, although there are seven blits between levels: the way up writes into the textures of
    // the way down.
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(levelsOf(), first) << "the same four textures, taken back from the pool";
    const Material& material = *bloom.BloomMaterial();
    // The last pass adds the glow to the untouched picture, so the material must still point at
    // the source itself.
    EXPECT_EQ(material.RenderTextures().at("_SourceTex"), source.Id());

    // The levels keep the source's format: bright parts of a picture in high dynamic range
    // stay brighter than white all the way down.
    RenderTexture hdr(1920, 1080, true, RenderTextureFormat::RgbaHalf);
    bloom.OnRenderImage(hdr, nullptr);
    // Asking for level 0's size and format must return the very texture the last blit read. A
    // level in another format, or one not handed back, would give a different id. The record was
    // not restarted, but its last entry belongs to the latest picture.
    const auto level = RenderTexture::GetTemporary(960, 540, false, RenderTextureFormat::RgbaHalf);
    EXPECT_EQ(first.count(level->Id()), 0u);
    EXPECT_EQ(level->Id(), _backend->BlitRecords().back().SourceId) << "level 0, handed back";
}

TEST_F(ImageEffectsTest, BloomPassesItsFilterAndIntensityToTheShader) {
    struct Case {
        float Threshold, SoftThreshold, Intensity;
        Vector4 Filter;
    };
    // With knee = threshold * soft threshold, the filter is (threshold, threshold - knee, 2 *
    // knee, 0.25 / (knee + 0.00001)). For 0.8 and 1.0 the knee is 0.8, giving 0.8, 0, 1.6 and 0.25
    // / 0.80001. The small addend keeps the division finite when the knee is 0, as in the second
    // case.
    const Case cases[] = {
        {1.0f, 0.5f, 1.0f, {1.0f, 0.5f, 1.0f, 0.25f / 0.50001f}},
        {1.2f, 0.0f, 0.5f, {1.2f, 1.2f, 0.0f, 0.25f / 0.00001f}},
        {0.8f, 1.0f, 2.0f, {0.8f, 0.0f, 1.6f, 0.25f / 0.80001f}},
    };
    auto& bloom = _world->AddCamera().GetSceneObject().AddComponent<BloomEffect>();
    bloom.BloomShader = LoadShader("Bloom");
    RenderTexture source(64, 64);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.SoftThreshold);
        bloom.Threshold = c.Threshold;
        bloom.SoftThreshold = c.SoftThreshold;
        bloom.Intensity = c.Intensity;
        bloom.OnRenderImage(source, nullptr);
        const Vector4 filter = bloom.BloomMaterial()->GetVector("_Filter");
        EXPECT_FLOAT_EQ(filter.x, c.Filter.x);
        EXPECT_FLOAT_EQ(filter.y, c.Filter.y);
        EXPECT_FLOAT_EQ(filter.z, c.Filter.z);
        EXPECT_FLOAT_EQ(filter.w, c.Filter.w);
        // Intensity is set as a gamma value and converted to linear for the shader; the threshold
        // goes into the filter unconverted.
        EXPECT_FLOAT_EQ(bloom.BloomMaterial()->GetFloat("_Intensity"),
                        Mathf::GammaToLinearSpace(c.Intensity));
    }
}

TEST_F(ImageEffectsTest, FogGetsTheFarCornersBottomLeftBottomRightTopLeftTopRight) {
    // The camera is moved and turned on purpose: neither shows in the expected corners, because
    // they are given in the camera's own space.
    Camera& camera = _world->AddCamera({4, 1, -2});
    camera.GetTransform().SetRotation(Quaternion::Euler(0, 30, 0));
    camera.SetFieldOfView(90.0f);
    camera.SetFarClipPlane(50.0f);
    auto& fog = camera.GetSceneObject().AddComponent<DeferredFogEffect>();
    fog.DeferredFog = LoadShader("DeferredFog");
    _world->Runner().Step();

    // A vertical view of 90 degrees makes the half height at distance 50 equal to 50 * tan 45 =
    // 50. The width follows from the 540 by 960 screen: 28.125 to each side.
    const float x = 50.0f * 540.0f / 960.0f;
    const Vector4 expected[] = {{-x, -50, 50, 0}, {x, -50, 50, 0}, {-x, 50, 50, 0}, {x, 50, 50, 0}};
    // The shader tells the corners apart by their place in the array, so their order matters as
    // much as their values.
    ASSERT_EQ(fog.VectorArray().size(), 4u);
    ASSERT_EQ(_backend->Blits(), 1);
    EXPECT_EQ(_backend->BlitRecords()[0].Shader, "DeferredFog");
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(fog.VectorArray()[i].x, expected[i].x, 1e-3);
        EXPECT_NEAR(fog.VectorArray()[i].y, expected[i].y, 1e-3);
        EXPECT_NEAR(fog.VectorArray()[i].z, expected[i].z, 1e-3);
        EXPECT_EQ(fog.VectorArray()[i].w, 0.0f);
    }
}

TEST_F(ImageEffectsTest, TheColourPassWithoutAShaderSwitchesItselfOffAndDrawsNothing) {
    Log::SetConsoleEnabled(false);
    Camera& camera = _world->AddCamera();
    auto& bare = camera.GetSceneObject().AddComponent<BloomColor>();
    // The missing shader shows only once a frame has run, when the effect turns itself off.
    _world->Runner().Step();
    Log::SetConsoleEnabled(true);
    EXPECT_FALSE(bare.Enabled());
    EXPECT_EQ(_backend->Blits(), 0) << "the camera drew straight to the screen";

    // The first effect stays on the camera, switched off, so the single blit counted below belongs
    // to this second one.
    auto& colour = camera.GetSceneObject().AddComponent<BloomColor>();
    colour.ColorShader = LoadShader("BloomColor");
    colour.Red = 0.75f;
    _world->Runner().Step();
    ASSERT_TRUE(colour.Enabled());
    EXPECT_EQ(_backend->Blits(), 1);
    ASSERT_NE(colour.GetMaterial(), nullptr);
    EXPECT_FLOAT_EQ(colour.GetMaterial()->GetFloat("_Red"), 0.75f);
    // Strength was not set here, so this is its default reaching the shader.
    EXPECT_FLOAT_EQ(colour.GetMaterial()->GetFloat("_Strength"), 0.5f);
}

}  // namespace
}  // namespace mm::game

/*
 * Draws small scenes through the OpenGL backend and compares pixels read back, so the effect
 * shaders themselves are under test. A test adds cubes and effects, gives each effect its shader
 * before the next frame, and asks PixelAfterFrame for a point. Every such call steps the world and
 * draws anew, so a changed setting shows in the next reading. The screenshot fixture builds on the
 * same scene, adds platform services over a temporary directory, and checks the picture files that
 * come out.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/opengl/GlRenderBackend.h"
#include "engine/window/GlContext.h"
#include "engine/window/SdlWindow.h"
#include "game/effects/BloomColor.h"
#include "game/effects/BloomEffect.h"
#include "game/effects/DeferredFogEffect.h"
#include "game/effects/Screenshot.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm::game {
namespace {

constexpr int Width = 96;
constexpr int Height = 64;
using Rgba = std::array<int, 4>;

// The game's effect shaders on a real GL context (SDL's offscreen driver, pinned to 3.3 core),
// looking at a unit cube from 3 in front of its centre.
class EffectShadersTest : public ::testing::Test {
protected:
    // SDL reads its driver when video starts and Mesa its overrides when the context is made, so
    // the variables must be set before either. That is why the window member is initialized
    // through this function. The last argument, 1, replaces values already in the environment.
    static std::unique_ptr<SdlWindow> OpenWindow() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("MESA_GL_VERSION_OVERRIDE", "3.3", 1);
        setenv("MESA_GLSL_VERSION_OVERRIDE", "330", 1);
        return std::make_unique<SdlWindow>("Maze Mouse", Width, Height);
    }

    EffectShadersTest() {
        RegisterRenderAssets(_assets);
        _world = std::make_unique<test::RenderWorld>(
            std::make_unique<GlRenderBackend>(_context.IsEs(), test::AssetsFolder()), Width,
            Height);
        // From z = -3 the front face of a unit cube at the origin, at z = -0.5, is 2.5 away. The
        // fog test counts on that distance.
        _camera = &_world->AddCamera({0, 0, -3});
        _camera->SetBackgroundColor(Color::black());
    }

    void AddCube(const Color& colour, const Vector3& at = {0, 0, 0}) {
        _world->AddMesh(test::RenderWorld::Cube(),
                        test::RenderWorld::Colored(colour, "Unlit/Color"), at);
    }

    template <class Effect>
    Effect& AddEffect() {
        return _camera->GetSceneObject().AddComponent<Effect>();
    }

    std::shared_ptr<const Shader> LoadShader(const std::string& name) {
        return _assets.Get<Shader>(name);
    }

    // The frame's picture at (x, y) from the top-left corner.
    Rgba PixelAfterFrame(int x, int y) {
        _world->Runner().Step();
        const auto image = _world->Render().ReadPixels();
        EXPECT_TRUE(image.has_value());
        return PixelOf(*image, x, y);
    }

    static Rgba PixelOf(const Rgba8Image& image, int x, int y) {
        // Rows are stored from the top, four bytes to a pixel. In a picture 80 wide, (18, 20)
        // starts at byte (20 * 80 + 18) * 4 = 6472.
        const std::size_t at = (static_cast<std::size_t>(y) * image.Width + x) * 4;
        return {image.Pixels[at], image.Pixels[at + 1], image.Pixels[at + 2], image.Pixels[at + 3]};
    }

    // Compares red, green and blue only; alpha is left out.
    static void ExpectNear(const Rgba& actual, const Rgba& expected, int tolerance = 3) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(actual[i], expected[i], tolerance)
                << "channel " << i << " of (" << actual[0] << ", " << actual[1] << ", " << actual[2]
                << ")";
        }
    }

    // The order of these members matters. The context needs the window's handle, and the world
    // comes after both, so its backend is destroyed while the context still exists. The camera
    // belongs to the world.
    std::unique_ptr<SdlWindow> _window = OpenWindow();
    GlContext _context{_window->Native()};
    AssetStore _assets{test::AssetsFolder()};
    std::unique_ptr<test::RenderWorld> _world;
    Camera* _camera = nullptr;
};

TEST_F(EffectShadersTest, BloomSpreadsWhatIsBrightAroundItAndDebugShowsTheGlowAlone) {
    AddCube(Color(0.6f, 0.6f, 0.6f));
    // The cube's face spans about 17 pixels each side of the centre at this distance.
    const int outside = Width / 2 + 20;
    // The point must be exactly black without the effect, or light found there later would prove
    // nothing.
    ExpectNear(PixelAfterFrame(outside, Height / 2), {0, 0, 0}, 0);
    const Rgba face = PixelAfterFrame(Width / 2, Height / 2);

    auto& bloom = AddEffect<BloomEffect>();
    bloom.BloomShader = LoadShader("Bloom");
    // Below the face's 0.6, so the face counts as bright.
    bloom.Threshold = 0.5f;
    bloom.Intensity = 1.0f;
    const Rgba glow = PixelAfterFrame(outside, Height / 2);
    EXPECT_GT(glow[0], 4) << "light beside the bright face";
    EXPECT_EQ(glow[0], glow[2]) << "grey stays grey";
    ExpectNear(PixelAfterFrame(1, 1), {0, 0, 0}, 1);
    const Rgba lit = PixelAfterFrame(Width / 2, Height / 2);
    EXPECT_GT(lit[0], face[0] + 10);

    // Debug shows the glow in place of the picture, so it must equal the lit face minus the plain
    // one. This holds only while the lit face stays below 255, where its sum would be clipped; the
    // plain one is about 153.
    bloom.Debug = true;
    const Rgba alone = PixelAfterFrame(Width / 2, Height / 2);
    EXPECT_NEAR(alone[0], lit[0] - face[0], 3) << "the glow that was added to the face";
    bloom.Threshold = 2.0f;  // nothing is that bright
    ExpectNear(PixelAfterFrame(Width / 2, Height / 2), {0, 0, 0}, 1);
}

TEST_F(EffectShadersTest, InHighDynamicRangeOnlyWhatIsBrighterThanWhiteGlows) {
    AddCube(Color::white());
    auto& bloom = AddEffect<BloomEffect>();
    bloom.BloomShader = LoadShader("Bloom");
    // At zero the soft range around the threshold has no width, so white, which lies exactly on
    // it, adds nothing.
    bloom.SoftThreshold = 0.0f;
    bloom.Debug = true;
    _camera->SetAllowHdr(true);
    // White is not brighter than white.
    ExpectNear(PixelAfterFrame(Width / 2, Height / 2), {0, 0, 0}, 1);

    auto emissive = test::RenderWorld::Colored(Color(0.5f, 0.5f, 0.5f), "Unlit/Color");
    emissive->SetColor("_EmissionColor", Color(1.0f, 1.0f, 1.0f));  // 1.5 in all
    // This cube's face is at z = -1, in front of the white cube's at -0.5, so the middle pixel now
    // shows the emissive material.
    _world->AddMesh(test::RenderWorld::Cube(), emissive, {0, 0, -0.5f});
    EXPECT_GT(PixelAfterFrame(Width / 2, Height / 2)[0], 40);
    _camera->SetAllowHdr(false);
    // In 8 bits it is white too: nothing is brighter than the threshold of 1.
    ExpectNear(PixelAfterFrame(Width / 2, Height / 2), {0, 0, 0}, 1);
}

TEST_F(EffectShadersTest, TheColourPassScalesEachChannelByTwiceItsValue) {
    _camera->SetBackgroundColor(Color(0.4f, 0.4f, 0.4f));
    auto& colour = AddEffect<BloomColor>();
    colour.ColorShader = LoadShader("BloomColor");
    // The defaults leave the picture as it is.
    ExpectNear(PixelAfterFrame(1, 1), {102, 102, 102});
    colour.Strength = 1.0f;
    colour.Red = 1.0f;
    colour.Blue = 0.0f;
    // Red at 1 doubles 102 to 204, green at its default of 0.5 keeps 102, and blue at 0 vanishes.
    ExpectNear(PixelAfterFrame(1, 1), {204, 102, 0});
    colour.Strength = 0.5f;
    // Strength blends between the plain and the scaled picture. At one half, red lies midway
    // between 102 and 204, and blue midway between 102 and 0.
    ExpectNear(PixelAfterFrame(1, 1), {153, 102, 51});
}

TEST_F(EffectShadersTest, FogFromTheDepthBufferMatchesTheFogDrawnWithTheScene) {
    AddCube(Color::white());
    auto& settings = SceneObject::Create("Settings").AddComponent<RenderSettings>();
    settings.SetFog(true);
    settings.SetFogColor(Color::green());
    settings.SetFogMode(FogMode::Linear);
    settings.SetFogStartDistance(0.0f);
    settings.SetFogEndDistance(5.0f);  // the face is 2.5 in front of the camera
    // Linear fog from 0 to 5 is half way at 2.5, so white mixes equally with green: red and blue
    // drop to about 128 while green stays at 255. The reading is kept as the goal for the deferred
    // camera.
    const Rgba forward = PixelAfterFrame(Width / 2, Height / 2);
    ExpectNear(forward, {128, 255, 128});

    _camera->SetRenderingPath(RenderingPath::Deferred);
    // A deferred camera draws its opaque geometry without fog.
    ExpectNear(PixelAfterFrame(Width / 2, Height / 2), {255, 255, 255});
    auto& fog = AddEffect<DeferredFogEffect>();
    fog.DeferredFog = LoadShader("DeferredFog");
    ExpectNear(PixelAfterFrame(Width / 2, Height / 2), forward);
    // The background lies at the far plane, deep in the fog.
    ExpectNear(PixelAfterFrame(1, 1), {0, 255, 0});
}

// A red cube in the left part of the picture, on the camera's blue background.
class ScreenshotTest : public EffectShadersTest {
protected:
    ScreenshotTest() {
        PlatformOptions options;
        options.dataDirectory = _directory.Path();
        options.deviceId = "screenshot-test";
        PlatformServices::Install(PlatformServices::CreateDesktop(options));
        _camera->SetBackgroundColor(Color::blue());
        AddCube(Color::red(), {-1.5f, 0, 0});
        // One frame runs before any picture is taken, so the camera and the cube have been through
        // their first step.
        _world->Runner().Step();
    }
    // The services are removed before _directory is destroyed, because a destructor body runs
    // ahead of the members.
    ~ScreenshotTest() override { PlatformServices::Uninstall(); }

    static Rgba8Image Load(const std::filesystem::path& file) {
        int width = 0;
        int height = 0;
        int channels = 0;
        // The 4 asks for RGBA whatever the file holds, so the size below uses 4 and not the file's
        // own channel count. The pixels are copied into the image before stb's buffer is freed.
        stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
        if (pixels == nullptr) {
            ADD_FAILURE() << "cannot read " << file;
            return {};
        }
        Rgba8Image image{width, height, {pixels, pixels + width * height * 4}};
        stbi_image_free(pixels);
        return image;
    }

    test::TemporaryDirectory _directory;
};

TEST_F(ScreenshotTest, APictureIsWrittenMirroredWithAClearBackgroundBelowASafeFolder) {
    auto& shot = _camera->GetSceneObject().AddComponent<Screenshot>();
    shot.Width = 80;
    shot.Height = 40;
    // Appending a path with a leading slash would replace the data directory instead of extending
    // it. The outer slashes are therefore dropped, and ".." becomes "__".
    shot.Folder = "/Shots/../Pictures/";
    shot.FilenamePrefix = "run:1/2";
    const std::filesystem::path plain = shot.TakeScreenshot();
    // TakeScreenshot writes the cleaned folder and prefix back into the component's fields.
    EXPECT_EQ(shot.Folder, "Shots/__/Pictures");
    EXPECT_EQ(shot.FilenamePrefix, "run_1_2");
    EXPECT_EQ(plain.parent_path(), _directory.Path() / "Shots/__/Pictures");
    EXPECT_TRUE(plain.filename().string().starts_with("run_1_2_"));
    const Rgba8Image image = Load(plain);
    ASSERT_EQ(image.Width, 80);
    ASSERT_EQ(image.Height, 40);
    EXPECT_EQ(PixelOf(image, 18, 20), (Rgba{255, 0, 0, 255})) << "the cube at the left";
    EXPECT_EQ(PixelOf(image, 2, 20), (Rgba{0, 0, 255, 255})) << "the camera's own background";
    EXPECT_EQ(PixelOf(image, 61, 20), (Rgba{0, 0, 255, 255}));

    // File names change only once a second, so the next picture may get the same name. With the
    // first one gone, an old file cannot be read in its place.
    std::filesystem::remove(plain);
    shot.FlipX = true;
    shot.EnsureTransparentBackground = true;
    const Rgba8Image flipped = Load(shot.TakeScreenshot());
    // Mirroring 80 columns moves x to 79 - x: the cube goes from 18 to 61, and the background at 2
    // goes to 77.
    EXPECT_EQ(PixelOf(flipped, 61, 20), (Rgba{255, 0, 0, 255})) << "the cube at the right";
    EXPECT_EQ(PixelOf(flipped, 77, 20), (Rgba{0, 0, 0, 0})) << "transparent";
    EXPECT_EQ(PixelOf(flipped, 18, 20), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(_camera->BackgroundColor(), Color::blue()) << "the camera's own put back";
    EXPECT_EQ(_camera->TargetTexture(), nullptr);
}

}  // namespace
}  // namespace mm::game

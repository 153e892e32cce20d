/*
 * Renders small 3D scenes through the OpenGL backend and checks either pixels or the frame's
 * statistics. The fixture opens a window and a context, gives the backend to a RenderWorld and
 * places a camera at z = -3 with a blue background, so blue normally marks pixels that no object
 * covers. Tests add objects, step the runner and read the picture, with y counted from the top.
 * Member order matters: the window, the context and the world are built in that order and
 * destroyed in reverse.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/opengl/GlRenderBackend.h"
#include "engine/window/GlContext.h"
#include "engine/window/SdlWindow.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace mm {
namespace {

constexpr int Width = 96;
constexpr int Height = 64;
using Rgb = std::array<int, 3>;

// A real GL context on SDL's offscreen driver (EGL, no display server), pinned to 3.3 core.
class GlRenderBackendTest : public ::testing::Test {
protected:
    // Runs as the initialiser of _window, so the environment is set before SDL starts and before
    // _context is made.
    static std::unique_ptr<SdlWindow> OpenWindow() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("MESA_GL_VERSION_OVERRIDE", "3.3", 1);
        setenv("MESA_GLSL_VERSION_OVERRIDE", "330", 1);
        return std::make_unique<SdlWindow>("Maze Mouse", Width, Height);
    }

    GlRenderBackendTest() {
        auto backend = std::make_unique<GlRenderBackend>(_context.IsEs(), std::filesystem::path());
        // Kept before ownership moves to the world's render system, for calls that only the
        // concrete backend offers. It is valid as long as _world is.
        _backend = backend.get();
        _world = std::make_unique<test::RenderWorld>(std::move(backend), Width, Height);
        _camera = &_world->AddCamera({0, 0, -3});
        _camera->SetBackgroundColor(Color::blue());
    }

    MeshRenderer& AddCube(std::shared_ptr<Material> material, const Vector3& at = {0, 0, 0}) {
        return _world->AddMesh(_cube, std::move(material), at);
    }

    // The frame's picture at (x, y) from the top-left corner.
    Rgb PixelAfterFrame(int x, int y) {
        // Each call advances the game by a frame, so two reads in a row come from two different
        // frames of the same scene.
        _world->Runner().Step();
        const auto image = _world->Render().ReadPixels();
        EXPECT_TRUE(image.has_value());
        return PixelOf(*image, x, y);
    }

    static Rgb PixelOf(const Rgba8Image& image, int x, int y) {
        // Four bytes per pixel, top row first: in a picture 96 wide, (48, 32) starts at byte (32 *
        // 96 + 48) * 4 = 12480. Alpha is left out of the result.
        const std::size_t at = (static_cast<std::size_t>(y) * image.Width + x) * 4;
        return {image.Pixels[at], image.Pixels[at + 1], image.Pixels[at + 2]};
    }

    static void ExpectNear(const Rgb& actual, const Rgb& expected, int tolerance = 2) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(actual[i], expected[i], tolerance)
                << "channel " << i << " of (" << actual[0] << ", " << actual[1] << ", " << actual[2]
                << ")";
        }
    }

    std::unique_ptr<SdlWindow> _window = OpenWindow();
    GlContext _context{_window->Native()};
    GlRenderBackend* _backend = nullptr;
    std::unique_ptr<test::RenderWorld> _world;
    Camera* _camera = nullptr;
    // One mesh for all cubes of a test, which lets the backend draw those with equal materials
    // together.
    std::shared_ptr<const Mesh> _cube = test::RenderWorld::Cube();
};

TEST_F(GlRenderBackendTest, AKnownSceneShowsTheMeshColourOnTheMeshAndTheClearColourElsewhere) {
    struct Case {
        const char* Shader;
        Color Albedo;
        float LightIntensity;
        Color Ambient;
        Rgb Expected;
    };
    // The lit colours are albedo times light times 255. White under a light of 0.5 gives 127.5, so
    // about 128; under an ambient of 0.4, the albedo (1, 0.5, 0) gives 102, 51 and 0.
    const Case cases[] = {
        {"Unlit/Color", Color::red(), 0.0f, Color::black(), {255, 0, 0}},
        // The light shines along +z, straight onto the face the camera sees.
        {"Standard", Color::white(), 0.5f, Color::black(), {128, 128, 128}},
        {"Standard", Color(1, 0.5f, 0), 0.0f, Color(0.4f, 0.4f, 0.4f), {102, 51, 0}},
    };
    auto& light = SceneObject::Create("Sun").AddComponent<Light>();
    auto& settings = SceneObject::Create("Settings").AddComponent<RenderSettings>();
    // A single cube and material serve all the cases. The material, light and settings are changed
    // in place, so each new frame has to pick up their current values.
    auto material = test::RenderWorld::Colored(Color::white());
    AddCube(material);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shader);
        material->SetShader(c.Shader);
        material->SetColor(c.Albedo);
        light.SetIntensity(c.LightIntensity);
        settings.SetAmbientLight(c.Ambient);
        ExpectNear(PixelAfterFrame(Width / 2, Height / 2), c.Expected);
        // Pixels near two opposite corners miss the cube and must match the background exactly,
        // whatever the light and ambient colour are.
        ExpectNear(PixelAfterFrame(2, 2), {0, 0, 255}, 0);
        ExpectNear(PixelAfterFrame(Width - 3, Height - 3), {0, 0, 255}, 0);
    }
}

TEST_F(GlRenderBackendTest, FogBlendsTowardsItsColourWithDistance) {
    AddCube(test::RenderWorld::Colored(Color::white(), "Unlit/Color"));
    auto& settings = SceneObject::Create("Settings").AddComponent<RenderSettings>();
    settings.SetFog(true);
    settings.SetFogColor(Color::green());
    settings.SetFogMode(FogMode::Linear);
    settings.SetFogStartDistance(0.0f);
    settings.SetFogEndDistance(5.0f);  // the cube's face is 2.5 in front of the camera
    // At 2.5 of 5 units the fog is half strength: white mixed evenly with green keeps green at 255
    // and brings red and blue to 127.5.
    ExpectNear(PixelAfterFrame(Width / 2, Height / 2), {128, 255, 128});
}

TEST_F(GlRenderBackendTest, RepeatedMeshesAreInstancedAndCulledOnesCostNothing) {
    // Moved back far enough for the whole grid to be in view.
    _camera->GetTransform().SetPosition({0, 0, -60});
    auto red = test::RenderWorld::Colored(Color::red());
    auto green = test::RenderWorld::Colored(Color::green());
    for (int i = 0; i < 300; ++i) {
        // The grid has 20 columns and 15 rows, from (-10, -7) to (9, 7), with the two materials
        // alternating.
        AddCube(i % 2 == 0 ? red : green,
                {static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) - 7.0f, 0.0f});
        AddCube(red, {0.0f, 0.0f, -100.0f - static_cast<float>(i)});  // behind the camera
    }
    _world->Runner().Step();
    const RenderStatistics& statistics = _world->Render().Statistics();
    EXPECT_EQ(statistics.VisibleRenderers, 300);
    EXPECT_EQ(statistics.CulledRenderers, 300);
    // One call for each material, since the visible cubes share one mesh. The red cubes behind the
    // camera add none.
    EXPECT_EQ(statistics.DrawCalls, 2);
    // A box has 6 faces of 2 triangles each, so 300 boxes make 3600.
    EXPECT_EQ(statistics.Triangles, 300 * 12);
}

TEST_F(GlRenderBackendTest, ParticlesAreDrawnAsRoundDotsFacingTheCamera) {
    auto& system = SceneObject::Create("Spark").AddComponent<ParticleSystem>();
    // Stopped so that the particle emitted by hand below is the only one. With a start speed of 0
    // it stays where it appears, in the middle of the view.
    system.Stop();
    system.SetStartSpeed(0.0f);
    system.SetStartSize(2.0f);
    system.SetStartColor(Color::red());
    system.Emit(1);
    ExpectNear(PixelAfterFrame(Width / 2, Height / 2), {255, 0, 0});
    ExpectNear(PixelAfterFrame(Width / 2 - 20, Height / 2 - 20), {0, 0, 255}, 0);
    EXPECT_EQ(_world->Render().Statistics().DrawCalls, 1);
}

// Mixes the picture with its negative by the material's "_Strength".
class InvertEffect : public ImageEffect {
public:
    // The destination may be null and is passed on to Blit unchanged.
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
        Graphics::Blit(source, destination, &Surface);
    }
    Material Surface{"Test/Invert"};
};

TEST_F(GlRenderBackendTest, ImageEffectsDrawThroughTheirMaterialsShader) {
    // The text uses _MainTex, uv and fragColor without declaring them, so the backend has to
    // supply those; only the effect's own uniform is declared here. The name must equal the one
    // InvertEffect gives its material.
    _backend->AddImageShader("Test/Invert", R"(
uniform float _Strength;
void main() {
    vec4 c = texture(_MainTex, uv);
    fragColor = vec4(mix(c.rgb, 1.0 - c.rgb, _Strength), 1.0);
})");
    AddCube(test::RenderWorld::Colored(Color::red(), "Unlit/Color"));
    auto& effect = _camera->GetSceneObject().AddComponent<InvertEffect>();
    effect.Surface.SetFloat("_Strength", 1.0f);
    // At strength 1 each channel becomes 1 minus itself: red turns to cyan and the blue background
    // to yellow, so the effect covers the cleared area too.
    ExpectNear(PixelAfterFrame(Width / 2, Height / 2), {0, 255, 255});
    ExpectNear(PixelAfterFrame(2, 2), {255, 255, 0});
    effect.Surface.SetFloat("_Strength", 0.0f);
    ExpectNear(PixelAfterFrame(2, 2), {0, 0, 255});
}

TEST_F(GlRenderBackendTest, ACameraScreenshotIsAPngOfItsOwnSize) {
    AddCube(test::RenderWorld::Colored(Color::red(), "Unlit/Color"));
    _world->Runner().Step();
    const auto file = std::filesystem::temp_directory_path() / "mm-render-test" / "camera.png";
    // Clears away what an earlier run may have left, so an old picture cannot pass for a new one.
    // It also means that the screenshot call has to create the folder.
    std::filesystem::remove_all(file.parent_path());
    ASSERT_TRUE(_world->Render().WriteCameraScreenshot(*_camera, 40, 20, file));
    // Taking the screenshot must leave the camera without a target texture, as it was before.
    EXPECT_EQ(_camera->TargetTexture(), nullptr);
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asks for 4 channels whatever the file holds, so the buffer is width * height * 4 bytes long;
    // channels receives the file's own count.
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    // Copies the pixels, so stb's buffer can be freed straight away.
    const Rgba8Image image{width, height, {pixels, pixels + width * height * 4}};
    stbi_image_free(pixels);
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 20);
    ExpectNear(PixelOf(image, 20, 10), {255, 0, 0}, 0);
    ExpectNear(PixelOf(image, 1, 1), {0, 0, 255}, 0);
    std::filesystem::remove_all(file.parent_path());
}

}  // namespace
}  // namespace mm

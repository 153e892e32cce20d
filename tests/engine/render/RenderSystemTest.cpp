/*
 * Checks what the render system hands to its backend, using a null backend that records passes and
 * blits instead of drawing. Tests place cameras, meshes, lights and particles in a world, then
 * either step a frame and read the statistics and records, or call BuildPass to look at one
 * camera's draw list directly. The first half covers culling, batching, draw order and fog; the
 * second covers image effects, quality levels and shader passes. Statistics and records describe
 * the latest frame, so they are read before the next step. Log output, the quality level and
 * similar settings are global, and tests that change them set them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace mm {
namespace {

// Six faces of two triangles.
constexpr int CubeTriangles = 12;

// The world owns the backend, and the fixture keeps a plain pointer for reading its records.
class RenderSystemTest : public ::testing::Test {
protected:
    RenderSystemTest() {
        auto backend = std::make_unique<NullRenderBackend>();
        // Taken before the move below, which leaves the local pointer empty. The object itself
        // stays where it is, so this pointer is good for as long as the world lives.
        _backend = backend.get();
        _world = std::make_unique<test::RenderWorld>(std::move(backend));
    }

    // Steps the whole game once, drawing included.
    void Frame() { _world->Runner().Step(); }
    const RenderStatistics& Statistics() const { return _world->Render().Statistics(); }

    NullRenderBackend* _backend;
    std::unique_ptr<test::RenderWorld> _world;
    std::shared_ptr<const Mesh> _cube = test::RenderWorld::Cube();
};

TEST_F(RenderSystemTest, CullsWhatIsBehindBesideOrBeyondTheCamera) {
    // From z = -5 the far plane lies at z = 95. The cube at 94.8 reaches from 94.3 to 95.3, so its
    // centre is inside and part of it sticks out.
    _world->AddCamera({0, 0, -5}).SetFarClipPlane(100.0f);
    auto material = test::RenderWorld::Colored(Color::red());
    _world->AddMesh(_cube, material, {0, 0, 0});      // ahead
    _world->AddMesh(_cube, material, {0, 0, 94.8f});  // reaches over the far plane
    _world->AddMesh(_cube, material, {0, 0, -10});    // behind
    _world->AddMesh(_cube, material, {50, 0, 0});     // beside
    _world->AddMesh(_cube, material, {0, 0, 200});    // beyond
    Frame();
    EXPECT_EQ(Statistics().VisibleRenderers, 2);
    EXPECT_EQ(Statistics().CulledRenderers, 3);
    // Both visible cubes share mesh and material and so go out as two instances of one draw.
    EXPECT_EQ(Statistics().DrawCalls, 1);
    EXPECT_EQ(Statistics().Triangles, 2 * CubeTriangles);
}

TEST_F(RenderSystemTest, HundredsOfRepeatedMeshesTakeAFewDrawCalls) {
    // Raised and tilted down so that the whole field of meshes is in view and culling does not
    // change the counts.
    Camera& camera = _world->AddCamera({0, 20, -30});
    camera.GetTransform().SetRotation(Quaternion::Euler(30, 0, 0));
    const std::shared_ptr<Material> materials[] = {test::RenderWorld::Colored(Color::red()),
                                                   test::RenderWorld::Colored(Color::green()),
                                                   test::RenderWorld::Colored(Color::blue())};
    auto sphere = std::make_shared<const Mesh>(MeshPrimitives::Sphere());
    for (int i = 0; i < 600; ++i) {
        // A grid of 20 columns, x from -10 to 9, and 30 rows, z from 0 to 29.
        const Vector3 at{static_cast<float>(i % 20) - 10.0f, 0.0f, static_cast<float>(i / 20)};
        // The mesh alternates by 2 and the material by 3, so the pairs repeat after six objects
        // and 600 objects give 100 of each pair.
        _world->AddMesh(i % 2 == 0 ? _cube : sphere, materials[i % 3], at);
    }
    Frame();
    EXPECT_EQ(Statistics().VisibleRenderers, 600);
    // Six mesh and material pairs of 100 each, within one instance buffer apiece.
    EXPECT_EQ(Statistics().DrawCalls, 6);

    // Builds the camera's draw list without running a frame.
    const CameraPass pass = _world->Render().BuildPass(camera);
    for (const DrawBatch& batch : pass.Opaque) {
        EXPECT_LE(batch.Instances.size(), DrawBatch::MaxInstances);
    }
}

TEST_F(RenderSystemTest, BatchesAreSplitAtTheInstanceBufferSize) {
    Camera& camera = _world->AddCamera({0, 0, -400});
    auto material = test::RenderWorld::Colored(Color::red());
    // One more than a batch can hold, so exactly one instance spills over into a second batch.
    // Taking the count from the constant keeps the test right if the limit changes.
    const int count = static_cast<int>(DrawBatch::MaxInstances) + 1;
    for (int i = 0; i < count; ++i) {
        _world->AddMesh(_cube, material, {0, 0, static_cast<float>(i)});
    }
    const CameraPass pass = _world->Render().BuildPass(camera);
    // Asserted rather than expected, because the next line reads the second entry.
    ASSERT_EQ(pass.Opaque.size(), 2u);
    EXPECT_EQ(pass.Opaque[1].Instances.size(), 1u);
}

TEST_F(RenderSystemTest, SeeThroughMeshesComeAfterTheOpaqueOnesFarthestFirst) {
    Camera& camera = _world->AddCamera({0, 0, -10});
    // The two see-through materials differ in kind: this one has an alpha of 0.5, while the next
    // is plain blue with a transparent shader.
    auto glass = test::RenderWorld::Colored(Color(1, 1, 1, 0.5f));
    auto tinted = test::RenderWorld::Colored(Color::blue(), "Transparent/Diffuse");
    auto wall = test::RenderWorld::Colored(Color::white());
    _world->AddMesh(_cube, glass, {0, 0, 0});
    // Farther away than all the glass, yet it belongs to the opaque list and is drawn before it.
    _world->AddMesh(_cube, wall, {0, 0, 8});
    _world->AddMesh(_cube, tinted, {0, 0, 2});
    _world->AddMesh(_cube, glass, {0, 0, 5});
    _world->AddMesh(_cube, glass, {0, 0, 6});

    const CameraPass pass = _world->Render().BuildPass(camera);
    ASSERT_EQ(pass.Opaque.size(), 1u);
    EXPECT_EQ(pass.Opaque[0].Surface, wall);
    // Neighbours in depth order share a batch; the order beats batching.
    ASSERT_EQ(pass.Transparent.size(), 3u);
    // From the camera at z = -10 the order is glass at 6, glass at 5, tinted at 2, glass at 0. The
    // first two are neighbours and merge; the last cannot join them, or it would be drawn before
    // the tinted cube behind it.
    EXPECT_EQ(pass.Transparent[0].Surface, glass);
    ASSERT_EQ(pass.Transparent[0].Instances.size(), 2u);
    EXPECT_FLOAT_EQ(pass.Transparent[0].Instances[0].GetPosition().z, 6.0f);
    EXPECT_FLOAT_EQ(pass.Transparent[0].Instances[1].GetPosition().z, 5.0f);
    EXPECT_EQ(pass.Transparent[1].Surface, tinted);
    EXPECT_EQ(pass.Transparent[2].Surface, glass);
    EXPECT_FLOAT_EQ(pass.Transparent[2].Instances[0].GetPosition().z, 0.0f);
}

TEST_F(RenderSystemTest, CamerasDrawInOrderOfDepthIntoTheirViewports) {
    // Created first but given the greater depth, so the expected order can come only from sorting
    // and not from creation.
    Camera& overlay = _world->AddCamera({0, 0, -5}, "Overlay");
    overlay.SetDepth(1.0f);
    overlay.SetClearFlags(CameraClearFlags::Depth);
    // Fractions of the screen: on 540 x 960 the upper half starts at y = 480 and is 480 high.
    overlay.SetViewportRect({0.0f, 0.5f, 1.0f, 0.5f});
    Camera& main = _world->AddCamera({0, 0, -5}, "Main");
    main.SetBackgroundColor(Color::green());
    // A disabled camera must add no pass, which the count of two below confirms.
    SceneObject::Create("Off").AddComponent<Camera>().SetEnabled(false);
    Frame();
    ASSERT_EQ(_backend->Passes().size(), 2u);
    EXPECT_EQ(_backend->Passes()[0].Background, Color::green());
    EXPECT_EQ(_backend->Passes()[0].Viewport, Rect(0, 0, 540, 960));
    EXPECT_EQ(_backend->Passes()[1].Clear, CameraClearFlags::Depth);
    EXPECT_EQ(_backend->Passes()[1].Viewport, Rect(0, 480, 540, 480));
}

TEST_F(RenderSystemTest, PassCarriesTheBrightestLightAndTheScenesFog) {
    Camera& camera = _world->AddCamera();
    // Created before the sun, so that taking the first light found would fail the test.
    auto& dim = SceneObject::Create("Dim").AddComponent<Light>();
    dim.SetIntensity(0.2f);
    auto& sun = SceneObject::Create("Sun").AddComponent<Light>();
    sun.SetColor(Color(1, 0.9f, 0.8f));
    sun.SetIntensity(1.5f);
    // Turning by 90 degrees about x points the light's forward axis, +z, straight down, hence the
    // direction of y = -1 below.
    sun.GetTransform().SetRotation(Quaternion::Euler(90, 0, 0));
    auto& settings = SceneObject::Create("Settings").AddComponent<RenderSettings>();
    settings.SetFog(true);
    settings.SetFogMode(FogMode::Linear);
    settings.SetFogEndDistance(40.0f);

    const CameraPass pass = _world->Render().BuildPass(camera);
    EXPECT_EQ(pass.LightRadiance, sun.Radiance());
    EXPECT_NEAR(pass.LightDirection.y, -1.0f, 1e-5f);
    EXPECT_TRUE(pass.Environment.Fog);
    // Linear fog from 0 to 40 covers 10 / 40 = 0.25 at a distance of 10.
    EXPECT_FLOAT_EQ(pass.Environment.FogAmount(10.0f), 0.25f);
}

// The draw list is gathered again only after the hierarchy changed: every kind of change shows
// in the next pass, in tree order (the order of the opaque batches).
TEST_F(RenderSystemTest, TheDrawListFollowsRenderersAsTheyComeGoAndMove) {
    Camera& camera = _world->AddCamera({0, 0, -10});
    auto red = test::RenderWorld::Colored(Color::red());
    auto green = test::RenderWorld::Colored(Color::green());
    auto blue = test::RenderWorld::Colored(Color::blue());
    MeshRenderer& first = _world->AddMesh(_cube, red, {-2, 0, 0});
    MeshRenderer& second = _world->AddMesh(_cube, green, {2, 0, 0});
    // Builds a new pass at each call and returns the materials of its opaque batches in order. The
    // three materials differ, so each renderer shows as an entry of its own.
    const auto surfaces = [&] {
        std::vector<std::shared_ptr<const Material>> drawn;
        for (const DrawBatch& batch : _world->Render().BuildPass(camera).Opaque) {
            drawn.push_back(batch.Surface);
        }
        return drawn;
    };
    using Surfaces = std::vector<std::shared_ptr<const Material>>;
    EXPECT_EQ(surfaces(), (Surfaces{red, green}));

    // Switching a component off and on again must bring it back in its old place.
    second.SetEnabled(false);
    EXPECT_EQ(surfaces(), (Surfaces{red}));
    second.SetEnabled(true);
    EXPECT_EQ(surfaces(), (Surfaces{red, green}));

    SceneObject& holder = SceneObject::Create("Holder");
    // The holder was created last, so moving the first mesh under it puts that mesh behind the
    // second in tree order.
    first.GetTransform().SetParent(&holder.GetTransform());
    EXPECT_EQ(surfaces(), (Surfaces{green, red}));
    // The mesh itself is untouched here; it disappears because its parent is inactive.
    holder.SetActive(false);
    EXPECT_EQ(surfaces(), (Surfaces{green}));
    holder.SetActive(true);
    EXPECT_EQ(surfaces(), (Surfaces{green, red}));

    // The kept object is now listed after the scene's own objects, so green moves behind red.
    SceneManager::Current().DontDestroyOnLoad(second.GetSceneObject());
    EXPECT_EQ(surfaces(), (Surfaces{red, green}));

    Object::Destroy(&second.GetSceneObject());
    // Runs a frame after the call to Destroy, so that the object is gone before the list is read
    // again.
    Frame();
    // A new renderer in the same step as a removal: the list has to show both changes, not merely
    // a changed count.
    _world->AddMesh(_cube, blue, {0, 0, 0});
    EXPECT_EQ(surfaces(), (Surfaces{red, blue}));
}

TEST(SceneEnvironmentTest, FogAmountByMode) {
    SceneEnvironment environment;
    EXPECT_EQ(environment.FogAmount(100.0f), 0.0f);  // off
    environment.Fog = true;
    environment.FogDensity = 0.1f;
    // The default mode is exponential: density 0.1 times distance 10 gives 1 - exp(-1), about
    // 0.63.
    EXPECT_NEAR(environment.FogAmount(10.0f), 1.0f - std::exp(-1.0f), 1e-6f);
    environment.Mode = FogMode::Linear;
    environment.FogStart = 10.0f;
    environment.FogEnd = 30.0f;
    // In linear mode the result is held between 0 and 1: nothing before the start at 10, and full
    // fog past the end at 30.
    EXPECT_EQ(environment.FogAmount(5.0f), 0.0f);
    // (25 - 10) / (30 - 10) = 0.75.
    EXPECT_FLOAT_EQ(environment.FogAmount(25.0f), 0.75f);
    EXPECT_EQ(environment.FogAmount(50.0f), 1.0f);
    // Start and end are now equal, which would divide by zero in the plain formula. The fog
    // becomes a step: none below 10, full from 10 on.
    environment.FogEnd = 10.0f;  // an empty range
    EXPECT_EQ(environment.FogAmount(9.0f), 0.0f);
    EXPECT_EQ(environment.FogAmount(10.0f), 1.0f);
}

TEST_F(RenderSystemTest, ParticlesAreOneDrawCallPerSystemFarthestFirst) {
    Camera& camera = _world->AddCamera({0, 0, -10});
    auto& system = SceneObject::Create("Sparks").AddComponent<ParticleSystem>();
    // Without speed the particles stay where they were emitted, and the radius spreads them in
    // depth so that there is something to sort.
    system.SetStartSpeed(0.0f);
    system.SetShapeRadius(3.0f);
    // Leaves exactly the 50 particles emitted by hand.
    system.Stop();
    system.Emit(50);
    Frame();
    EXPECT_EQ(Statistics().DrawCalls, 1);
    EXPECT_EQ(Statistics().Particles, 50);
    // Two triangles for each of the 50 quads.
    EXPECT_EQ(Statistics().Triangles, 100);

    const CameraPass pass = _world->Render().BuildPass(camera);
    ASSERT_EQ(pass.Particles.size(), 1u);
    const auto& quads = pass.Particles[0].Quads;
    for (std::size_t i = 1; i < quads.size(); ++i) {
        // The camera looks along +z, so a greater z is farther away. Equal depths are allowed.
        EXPECT_GE(quads[i - 1].Centre.z, quads[i].Centre.z);
    }
}

// A headless game's frames are seen by nobody: nothing is culled, batched or handed over, and
// the particles still live their lives.
TEST(UnseenRenderTest, AnUnseenBackendGetsNoFramesWhileParticlesStillMove) {
    auto backend = std::make_unique<NullRenderBackend>(NullRenderBackend::Use::Unseen);
    // Taken before ownership moves to the world; the backend itself does not move, so the
    // reference stays good.
    NullRenderBackend& unseen = *backend;
    test::RenderWorld world(std::move(backend));
    world.AddCamera();
    world.AddMesh(test::RenderWorld::Cube(), test::RenderWorld::Colored(Color::red()), {});
    auto& system = SceneObject::Create("Sparks").AddComponent<ParticleSystem>();
    system.SetStartLifetime(0.1f);
    system.Stop();
    // The system is stopped, so these five are all there will be and the count can only fall.
    system.Emit(5);
    world.Runner().Step();
    // One step is too short for the lifetime of 0.1 s, which shows that the particles really
    // existed before they died.
    EXPECT_EQ(system.ParticleCount(), 5);
    world.Runner().Step(10);
    EXPECT_EQ(unseen.ScreenWidth(), 0) << "no frame was begun";
    EXPECT_TRUE(unseen.Passes().empty());
    EXPECT_EQ(world.Render().Statistics().VisibleRenderers, 0);
    EXPECT_EQ(system.ParticleCount(), 0) << "they died at the end of their lifetime";
}

// Records what it was given and copies through the engine.
class RecordingEffect : public ImageEffect {
public:
    // The call is recorded before the throw, so a failing effect still leaves a trace. The stored
    // pointers own nothing; tests use them to compare identities and to read sizes after the
    // frame.
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
        Sources.push_back(&source);
        Destinations.push_back(destination);
        if (Throws) {
            throw std::runtime_error("broken effect");
        }
        Graphics::Blit(source, destination);
    }

    std::vector<const RenderTexture*> Sources;
    std::vector<RenderTexture*> Destinations;
    // Set by a test to make the effect fail before it has copied anything.
    bool Throws = false;
};

TEST_F(RenderSystemTest, ImageEffectsChainFromAnOffscreenPictureToTheCamerasTarget) {
    Camera& camera = _world->AddCamera();
    // Half of the 200 x 100 target in each direction, so the effects should get pictures of 100 x
    // 50.
    camera.SetViewportRect({0.0f, 0.0f, 0.5f, 0.5f});
    auto target = std::make_shared<RenderTexture>(200, 100);
    camera.SetTargetTexture(target);
    auto& first = camera.GetSceneObject().AddComponent<RecordingEffect>();
    auto& second = camera.GetSceneObject().AddComponent<RecordingEffect>();
    // Added last but disabled: it must be skipped, leaving the second effect as the one that
    // writes to the target.
    camera.GetSceneObject().AddComponent<RecordingEffect>().SetEnabled(false);
    Frame();

    ASSERT_EQ(first.Sources.size(), 1u);
    ASSERT_EQ(second.Sources.size(), 1u);
    EXPECT_EQ(first.Sources[0]->Width(), 100);
    EXPECT_EQ(first.Sources[0]->Height(), 50);
    // The first effect writes to a picture in between, neither null nor the camera's target.
    EXPECT_NE(first.Destinations[0], nullptr);
    EXPECT_NE(first.Destinations[0], target.get());
    // The second effect reads exactly what the first one wrote, and then delivers to the target.
    EXPECT_EQ(second.Sources[0], first.Destinations[0]);
    EXPECT_EQ(second.Destinations[0], target.get());
    ASSERT_EQ(_backend->Passes().size(), 1u);
    // The camera itself draws into an offscreen picture, since its image still has to pass through
    // the effects.
    EXPECT_NE(_backend->Passes()[0].TargetId, target->Id());
    EXPECT_EQ(_backend->Blits(), 2);
}

TEST_F(RenderSystemTest, ACameraThatAllowsHdrGivesItsEffectsHalfFloatPictures) {
    Camera& camera = _world->AddCamera();
    auto& first = camera.GetSceneObject().AddComponent<RecordingEffect>();
    auto& second = camera.GetSceneObject().AddComponent<RecordingEffect>();
    const std::pair<bool, RenderTextureFormat> cases[] = {{false, RenderTextureFormat::Rgba8},
                                                          {true, RenderTextureFormat::RgbaHalf}};
    for (const auto& [hdr, format] : cases) {
        // The same camera is switched between frames, so pictures of the earlier format must not
        // be used again.
        camera.SetAllowHdr(hdr);
        // The effects go on adding to their lists, and without this the checks would read the
        // first case's pictures.
        first.Sources.clear();
        second.Sources.clear();
        Frame();
        ASSERT_EQ(second.Sources.size(), 1u);
        EXPECT_EQ(first.Sources[0]->Format(), format);
        EXPECT_EQ(second.Sources[0]->Format(), format) << "between effects too";
        // The scene is drawn into the first picture before any effect runs, so it needs depth.
        EXPECT_TRUE(first.Sources[0]->HasDepth());
    }
}

TEST_F(RenderSystemTest, AFailingEffectIsLoggedAndThePictureStillArrives) {
    // The exception is expected, so it is kept off the console; the listener below still receives
    // it.
    Log::SetConsoleEnabled(false);
    int exceptions = 0;
    // The listener holds a reference to the local counter and must therefore be removed before the
    // test returns.
    const auto id = Log::OnMessageReceived().AddListener(
        [&exceptions](const std::string&, const std::string&, LogKind kind) {
            exceptions += kind == LogKind::Exception ? 1 : 0;
        });
    Camera& camera = _world->AddCamera();
    camera.GetSceneObject().AddComponent<RecordingEffect>().Throws = true;
    Frame();
    Log::OnMessageReceived().RemoveListener(id);
    Log::SetConsoleEnabled(true);
    EXPECT_EQ(exceptions, 1);
    // The effect threw before its own copy, so this one blit is the engine bringing the picture to
    // its destination.
    EXPECT_EQ(_backend->Blits(), 1);
}

TEST_F(RenderSystemTest, QualityLevelsDecideEffectsAndTheSizeACameraDrawsAt) {
    // One row gives a level and a way of clearing, then what the frame should do.
    struct Case {
        const char* Level;
        CameraClearFlags Clear;
        int EffectCalls;
        int DrawnWidth;  // 0: straight into the screen
        int Blits;
    };
    // High runs the effect on a picture of full width. Medium skips effects and needs no picture
    // in between. Low skips them too, but draws at half size, 540 / 2 = 270, and enlarges the
    // result with one blit.
    const Case cases[] = {
        {"High", CameraClearFlags::SolidColor, 1, 540, 1},
        {"Medium", CameraClearFlags::SolidColor, 0, 0, 0},
        {"Low", CameraClearFlags::SolidColor, 0, 270, 1},
        {"Low", CameraClearFlags::Depth, 0, 0, 0},  // draws over what is there: at full size
    };
    Camera& camera = _world->AddCamera();
    auto& effect = camera.GetSceneObject().AddComponent<RecordingEffect>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Level) + (c.Clear == CameraClearFlags::Depth ? " depth" : ""));
        // The level applies to the whole program. It is set back right after the frame, before the
        // assertions, because a failed ASSERT leaves the test at once.
        QualitySettings::SetQualityLevel(*QualitySettings::Find(c.Level));
        camera.SetClearFlags(c.Clear);
        effect.Sources.clear();
        Frame();
        QualitySettings::SetQualityLevel(QualitySettings::DefaultLevel);
        EXPECT_EQ(static_cast<int>(effect.Sources.size()), c.EffectCalls);
        ASSERT_EQ(_backend->Passes().size(), 1u);
        const auto& pass = _backend->Passes()[0];
        // Target 0 is the screen, which the table writes as a width of 0.
        EXPECT_EQ(pass.TargetId != 0 ? static_cast<int>(pass.Viewport.width) : 0, c.DrawnWidth);
        ASSERT_EQ(_backend->Blits(), c.Blits);
        if (c.Blits == 1) {
            const auto& blit = _backend->BlitRecords()[0];
            // The copy must start from the picture the camera drew into and end on the screen, at
            // the camera's full width whatever size it was drawn at.
            EXPECT_EQ(blit.SourceId, pass.TargetId);
            EXPECT_EQ(blit.DestinationId, 0u);
            EXPECT_EQ(blit.Viewport.width, 540.0f) << "into the camera's viewport";
        }
    }
}

// Blits once through a material made from a shader of three passes.
class PassesEffect : public ImageEffect {
public:
    // The material is passed by address and stays a member, so it outlives the call.
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
        Graphics::Blit(source, destination, &Surface, Pass);
    }
    Material Surface{std::make_shared<Shader>(
        "Three", "", std::vector<Shader::Pass>{{"A"}, {"B"}, {"C", ShaderBlend::Additive}})};
    // With -1 all passes are drawn in turn; any other number asks for that pass alone.
    int Pass = -1;
};

TEST_F(RenderSystemTest, AShadersPassesAreDrawnOneByOneAndAPassItLacksIsRefused) {
    // The refused pass further down is logged, and that message is expected.
    Log::SetConsoleEnabled(false);
    Camera& camera = _world->AddCamera();
    auto& effect = camera.GetSceneObject().AddComponent<PassesEffect>();
    Frame();
    // One blit for each pass, and the loop below checks that they come in the shader's order.
    ASSERT_EQ(_backend->Blits(), 3);
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(_backend->BlitRecords()[pass].Pass, pass);
        EXPECT_EQ(_backend->BlitRecords()[pass].Shader, "Three");
        EXPECT_TRUE(_backend->BlitRecords()[pass].HasCamera);
    }
    // Passes count from 0, so 3 is the first number the shader does not have.
    effect.Pass = 3;
    Frame();
    Log::SetConsoleEnabled(true);
    ASSERT_EQ(_backend->Blits(), 1) << "the refused pass is logged and the picture copied";
    EXPECT_EQ(_backend->BlitRecords()[0].Shader, "");
}

TEST_F(RenderSystemTest, TheNullBackendWritesNoScreenshot) {
    Log::SetConsoleEnabled(false);
    Frame();
    // With no picture to save, the call reports this by returning false instead of throwing.
    EXPECT_FALSE(_world->Render().WriteScreenshot(testing::TempDir() + "/none.png"));
    Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace mm

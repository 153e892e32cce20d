/*
 * Checks that component data in JSON templates reaches cameras, render settings and particle
 * systems, and that a bad value is reported with the name of its field. The fixture's constructor
 * fills the component registry and the asset store's loaders, so registration is finished before a
 * test loads anything. Each test then writes template files into a temporary folder and asks the
 * store for them by name. The valid template is also built into an object and put into the active
 * scene.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/assets/LoadError.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderingRegistration.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

class SceneRenderingRegistrationTest : public ::testing::Test {
protected:
    SceneRenderingRegistrationTest() {
        RegisterRenderComponents(_registry);
        RegisterSceneRenderingComponents(_registry);
        RegisterRenderAssets(_assets);
        JsonTemplate::RegisterLoader(_assets, _registry);
    }

    // Writes the text under the store's root and asks the store for the same name without ".json".
    // A name may contain folders, as "Models/Effect" does; they are created first because an
    // output stream does not make them.
    std::shared_ptr<JsonTemplate> Load(const std::string& name, const std::string& text) {
        const auto path = _directory.Path() / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream is closed at the end of this statement, so the whole text is in the
        // file before the store reads it.
        std::ofstream(path) << text;
        return _assets.Get<JsonTemplate>(name);
    }

    HeadlessRunner _runner;
    test::TemporaryDirectory _directory;
    ComponentRegistry _registry;
    // Initialised from the directory's path, so _directory has to stay declared above it.
    AssetStore _assets{_directory.Path()};
};

TEST_F(SceneRenderingRegistrationTest, TemplatesSetCamerasFogAndParticles) {
    auto effect = Load("Models/Effect", R"({"components": [
        {"type": "Camera", "fieldOfView": 65, "rect": [0, 0.25, 1, 0.5], "clearFlags": "Depth",
         "backgroundColor": "#102030", "depth": 2, "farClipPlane": 80},
        {"type": "RenderSettings", "fog": true, "fogMode": "Linear", "fogEndDistance": 40},
        {"type": "ParticleSystem", "loop": false, "startLifetime": 1.5, "emissionRate": 0,
         "bursts": [{"time": 0.5, "count": 12}], "simulationSpace": "World",
         "colorOverLifetime": [[1, 1, 1, 1], [1, 1, 1, 0]]},
        {"type": "ParticleSystemRenderer", "materials": []}]})");
    // The fields are read from the built object before it joins a scene, so these checks cover the
    // template's values alone.
    auto object = effect->Build();
    const auto* camera = object->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    // The numbers used here, such as 65, 0.25 and 1.5, are exact in binary, so the floats can be
    // compared for equality.
    EXPECT_EQ(camera->FieldOfView(), 65.0f);
    EXPECT_EQ(camera->ViewportRect(), Rect(0, 0.25f, 1, 0.5f));
    EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::Depth);
    EXPECT_EQ(camera->Depth(), 2.0f);
    EXPECT_EQ(camera->FarClipPlane(), 80.0f);
    const auto* settings = object->GetComponent<RenderSettings>();
    EXPECT_EQ(settings->GetFogMode(), FogMode::Linear);
    EXPECT_EQ(settings->FogEndDistance(), 40.0f);
    const auto* particles = object->GetComponent<ParticleSystem>();
    EXPECT_FALSE(particles->Loop());
    EXPECT_EQ(particles->StartLifetime(), 1.5f);
    ASSERT_EQ(particles->Bursts().size(), 1u);
    EXPECT_EQ(particles->Bursts()[0].Count, 12);
    EXPECT_EQ(particles->SimulationSpace(), ParticleSimulationSpace::World);
    EXPECT_EQ(particles->ColorOverLifetime().size(), 2u);
    // The template's own renderer is the system's: no second one is added when it wakes.
    SceneObject& live = SceneManager::Current().ActiveScene().AddRoot(std::move(object));
    EXPECT_EQ(live.GetComponents<ParticleSystemRenderer>().size(), 1u);
}

TEST_F(SceneRenderingRegistrationTest, BadValuesNameTheirField) {
    // Each pair holds a component with one bad value and the field to blame: unknown enum names, a
    // rect of three numbers instead of four, a burst without a count and a burst with a negative
    // one.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "Camera", "clearFlags": "Skybox"})", "Camera.clearFlags"},
        {R"({"type": "Camera", "rect": [0, 0, 1]})", "Camera.rect"},
        {R"({"type": "RenderSettings", "fogMode": "Squared"})", "RenderSettings.fogMode"},
        {R"({"type": "ParticleSystem", "bursts": [{"time": 0}]})", "ParticleSystem.bursts"},
        {R"({"type": "ParticleSystem", "bursts": [{"time": 0, "count": -1}]})",
         "ParticleSystem.bursts"},
    };
    int index = 0;
    for (const auto& [component, field] : cases) {
        // Each case gets a file and an asset name of its own, Models/Bad0 to Models/Bad4, so no
        // case can be answered with another one's template.
        const std::string name = "Models/Bad" + std::to_string(index++);
        try {
            (void)Load(name, R"({"components": [)" + component + "]}");
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << component;
        } catch (const LoadError& e) {
            // Only the part after the dot is looked for: "Camera.rect" is cut to "rect". The
            // component's name in the message is not checked.
            EXPECT_NE(std::string(e.what()).find(field.substr(field.find('.') + 1)),
                      std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
}  // namespace mm

#include "app/LabyrinthPreviewScene.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/assets/JsonTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/application/DefaultBuilders.h"
#include "game/application/LevelPreset.h"
#include "game/application/StoryPreset.h"
#include "game/application/TemplateSetup.h"
#include "game/labyrinth/Container.h"
#include "game/labyrinth/ContainerProperties.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/labyrinth/LabyrinthBuilder.h"
#include "game/labyrinth/TemplateStore.h"

namespace mm::app {

namespace {

constexpr Color ForestSky{0.62f, 0.78f, 0.92f};
constexpr Color CardboardGloom{0.3f, 0.22f, 0.15f};
// How much of the runway the view from above takes in along z.
constexpr float TopViewHeight = 18.0f;

// Keeps the builder, and so the runway, for as long as the scene lasts.
class RunwayHolder final : public Component {
public:
    game::LabyrinthBuilder Builder;
};

bool IsCardboard(const game::Milestone& milestone) {
    const auto& boxes = milestone.Builder.LabyrinthObjects;
    return !boxes.empty() && boxes.front().Data && boxes.front().Data->Name().starts_with("Box_");
}

// The box every run of the stage starts in.
game::BuilderSettings StartBox(bool cardboard) {
    const auto story = game::StoryPreset::GetHighscore();
    const game::IStoryPreset& stages = *story;
    return game::DefaultBuilders::GetDefaultBuilder(
        *stages.Stages()[cardboard ? 1 : 0]->Levels()[0]);
}

// As a run builds it: the stage's start box at the origin, then filled boxes by the layout
// until the runway is full, each box counting its length in container units.
void GrowRunway(game::LabyrinthBuilder& builder, const game::Milestone& milestone, bool cardboard) {
    builder.ChangeBuilderSettings(StartBox(cardboard));
    builder.RestartBuilder(1);
    builder.ChangeBuilderSettings(milestone.Builder);
    builder.ChangeFactorySettings(milestone.Factory);
    const float unit = game::TemplateStore::PrototypeOf(*game::TemplateStore::ByName("Container"))
                           .GetComponent<game::Container>()
                           ->LocalLengthOnZ();
    float distance = builder.RunwayLength() / unit;
    while (builder.RunwayLength() < game::LabyrinthBuilder::MaxRunwayLength) {
        const auto layout =
            game::ContainerProperties::ByName(milestone.Properties, static_cast<int>(distance));
        builder.GenerateLabyrinth(layout.Obstacles(), layout.Bonuses());
        distance += builder.LabyrinthBoxes().back()->LocalLengthOnZ() / unit;
    }
}

void AddCamera(const char* name, const Vector3& position, const Quaternion& rotation,
               const Rect& viewport, const Color& background, float fieldOfView) {
    SceneObject& object = SceneObject::Create(name);
    object.GetTransform().SetPositionAndRotation(position, rotation);
    auto& camera = object.AddComponent<Camera>();
    camera.SetViewportRect(viewport);
    camera.SetBackgroundColor(background);
    camera.SetFieldOfView(fieldOfView);
    camera.SetFarClipPlane(120.0f);
}

void AddLightAndFog(bool cardboard) {
    const Color sky = cardboard ? CardboardGloom : ForestSky;
    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetRotation(Quaternion::Euler(55, cardboard ? 150.0f : -30.0f, 0));
    auto& light = sun.AddComponent<Light>();
    light.SetColor(cardboard ? Color{1.0f, 0.92f, 0.8f} : Color{1.0f, 0.97f, 0.88f});
    light.SetIntensity(1.05f);

    auto& settings = SceneObject::Create("Render Settings").AddComponent<RenderSettings>();
    settings.SetAmbientLight(cardboard ? Color{0.6f, 0.55f, 0.5f} : Color{0.45f, 0.5f, 0.55f});
    settings.SetFog(true);
    settings.SetFogMode(FogMode::Exponential);
    settings.SetFogDensity(cardboard ? 0.018f : 0.012f);
    settings.SetFogColor(sky);
}

void BuildPreview(const std::string& name) {
    const auto milestone = game::LevelPreset::MilestoneByName(name);
    if (milestone == nullptr) {
        throw std::runtime_error("LabyrinthPreview: the milestone \"" + name +
                                 "\" cannot be built (see the log)");
    }
    Log::Info("LabyrinthPreview: milestone " + name + " (" + milestone->Properties + ")");
    const bool cardboard = IsCardboard(*milestone);
    const Color sky = cardboard ? CardboardGloom : ForestSky;
    AddLightAndFog(cardboard);
    // Above the first filled box, z running up the picture; below, where the run camera
    // follows the mouse out of the start box.
    AddCamera("Top Camera", {0, TopViewHeight, -24.0f}, Quaternion::Euler(90, 180, 0),
              Rect(0, 0.5f, 1, 0.5f), sky, 60.0f);
    AddCamera("Run Camera", {0, 1.7f, -8.0f}, Quaternion::Euler(14, 180, 0), Rect(0, 0, 1, 0.5f),
              sky, 55.0f);
    auto& holder = SceneObject::Create("Labyrinth").AddComponent<RunwayHolder>();
    GrowRunway(holder.Builder, *milestone, cardboard);
}

}  // namespace

void RegisterLabyrinthPreviewScene(SceneManager& scenes, std::string milestone, AssetStore& assets,
                                   const ComponentRegistry& registry) {
    // Templates are live objects of an engine: they are read into this one, once, when the
    // scene is first built, and go with the scene manager that holds them.
    auto resources = std::make_shared<std::unique_ptr<Resources>>();
    scenes.RegisterScene("LabyrinthPreview",
                         [milestone = std::move(milestone), resources, &assets, &registry](Scene&) {
                             if (*resources == nullptr) {
                                 *resources = std::make_unique<Resources>(assets, registry);
                                 game::TemplateSetup::Install(**resources);
                             }
                             BuildPreview(milestone);
                         });
}

}  // namespace mm::app

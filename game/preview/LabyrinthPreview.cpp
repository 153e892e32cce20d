/*
 * Start looks up the named milestone, decides from its first box whether it is cardboard or
 * forest, switches on the matching lighting and grows a full runway once. The same cardboard flag
 * picks the lighting and the start box, so the two agree.
 */
#include "game/preview/LabyrinthPreview.h"

#include <stdexcept>

#include "engine/assets/JsonTemplate.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "game/application/DefaultBuilders.h"
#include "game/application/LevelPreset.h"
#include "game/application/StoryPreset.h"
#include "game/labyrinth/Container.h"
#include "game/labyrinth/ContainerProperties.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/labyrinth/TemplateStore.h"

namespace mm::game {

namespace {

// The first labyrinth object decides for the whole milestone; an empty list or an object without
// data counts as forest.
bool IsCardboard(const Milestone& milestone) {
    const auto& boxes = milestone.Builder.LabyrinthObjects;
    return !boxes.empty() && boxes.front().Data && boxes.front().Data->Name().starts_with("Box_");
}

// The box every run of the stage starts in.
BuilderSettings StartBox(bool cardboard) {
    const auto story = StoryPreset::GetHighscore();
    const IStoryPreset& stages = *story;
    // The first level of the second stage supplies the cardboard box, that of the first stage the
    // forest one.
    return DefaultBuilders::GetDefaultBuilder(*stages.Stages()[cardboard ? 1 : 0]->Levels()[0]);
}

}  // namespace

void LabyrinthPreview::Start() {
    const auto milestone = LevelPreset::MilestoneByName(MilestoneName);
    if (milestone == nullptr) {
        throw std::runtime_error("LabyrinthPreview: the milestone \"" + MilestoneName +
                                 "\" cannot be built (see the log)");
    }
    Log::Info("LabyrinthPreview: milestone " + MilestoneName + " (" + milestone->Properties + ")");
    const bool cardboard = IsCardboard(*milestone);
    light(cardboard);
    growRunway(*milestone, cardboard);
}

// The stage's lighting, and its fog's colour as the sky.
void LabyrinthPreview::light(bool cardboard) {
    const Ref<SceneObject>& chosen = cardboard ? CardboardLighting : ForestLighting;
    if (!chosen) {
        return;
    }
    // The other lighting object is not switched off here, so both should start inactive in the
    // scene.
    chosen->SetActive(true);
    if (const auto* settings = chosen->GetComponent<RenderSettings>()) {
        for (const Ref<Camera>& camera : Cameras) {
            if (camera) {
                camera->SetBackgroundColor(settings->FogColor());
            }
        }
    }
}

// As a run builds it: the stage's start box at the origin, then filled boxes by the layout
// until the runway is full, each box counting its length in container units.
void LabyrinthPreview::growRunway(const Milestone& milestone, bool cardboard) {
    _builder.ChangeBuilderSettings(StartBox(cardboard));
    // The restart has to come between the two settings changes: it uses the start box's settings,
    // and the boxes generated later use the milestone's.
    _builder.RestartBuilder(1);
    _builder.ChangeBuilderSettings(milestone.Builder);
    _builder.ChangeFactorySettings(milestone.Factory);
    const float unit = TemplateStore::PrototypeOf(*TemplateStore::ByName("Container"))
                           .GetComponent<Container>()
                           ->LocalLengthOnZ();
    // Counting begins after the start box: a runway of 20 with a container length of 10 starts at
    // distance 2.
    float distance = _builder.RunwayLength() / unit;
    while (_builder.RunwayLength() < LabyrinthBuilder::MaxRunwayLength) {
        // The cast drops the fraction, so a distance of 2.7 asks for the layout at 2.
        const auto layout =
            ContainerProperties::ByName(milestone.Properties, static_cast<int>(distance));
        _builder.GenerateLabyrinth(layout.Obstacles(), layout.Bonuses());
        // The last box is the one just generated. Boxes may differ in length, so its own length is
        // added rather than a fixed step.
        distance += _builder.LabyrinthBoxes().back()->LocalLengthOnZ() / unit;
    }
}

}  // namespace mm::game

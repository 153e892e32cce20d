#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/labyrinth/LabyrinthBuilder.h"

namespace mm {
class Camera;
class SceneObject;
}  // namespace mm

namespace mm::game {

struct Milestone;

// The LabyrinthPreview scene's runway: when it starts, the labyrinth builder grows a milestone's
// runway as a run does (the stage's start box, then filled boxes until it is 120 units long),
// under the lighting of the milestone's stage (forest or cardboard), with the cameras' sky in
// the colour of its fog. The runway lasts as long as the preview.
class LabyrinthPreview final : public Component {
public:
    // A milestone's name ("F5"); one the presets do not know shows "F9", as the presets give it.
    std::string MilestoneName = "F0";
    Ref<SceneObject> ForestLighting;
    Ref<SceneObject> CardboardLighting;
    std::vector<Ref<Camera>> Cameras;

    const LabyrinthBuilder& Builder() const { return _builder; }

protected:
    void Start() override;

private:
    void light(bool cardboard);
    void growRunway(const Milestone& milestone, bool cardboard);

    LabyrinthBuilder _builder;
};

}  // namespace mm::game

#pragma once

namespace mm::tools {

class ContentWriter;

// The "Container" template and the thirteen labyrinth boxes of the two stages, with their
// meshes and materials.
class LabyrinthBoxes {
public:
    // The run's distance unit: the depth of the "Container" template.
    static constexpr float Unit = 1.25f;
    // Every box is this long, so the runway's length stays put once it is full; 23 units, so
    // the layouts that alternate by distance alternate from box to box.
    static constexpr float BoxLength = 23 * Unit;
    static constexpr float WallHeight = 2.3f;
    // How far inside its entry end a box reports the mouse: by then the mouse has left the
    // previous box, which may be deleted at that report.
    static constexpr float EntryTriggerInset = 1.5f;

    static void Write(const ContentWriter& writer);
};

}  // namespace mm::tools

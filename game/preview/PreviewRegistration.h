#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The components of the developer's scenes (Demo, UiDemo, MousePreview, LabyrinthPreview),
// under the names and settings their scene files use.
void RegisterPreviewComponents(ComponentRegistry& registry);

}  // namespace mm::game

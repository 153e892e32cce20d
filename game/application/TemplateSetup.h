#pragma once

namespace mm {
class Resources;
}

namespace mm::game {

// Where the game sets up its templates: the template store reads the labyrinth's resource folders
// from `resources` on first use, and the milestones look their templates up there.
class TemplateSetup {
public:
    TemplateSetup() = delete;

    // `resources` must outlive every milestone and template use.
    static void Install(Resources& resources);
};

}  // namespace mm::game

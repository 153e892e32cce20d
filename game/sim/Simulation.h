#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mm {
class Scene;
class ScriptedInputBackend;
}  // namespace mm

namespace mm::game {

// What a simulated game adds to every scene that plays runs: the bot, which swipes through a
// scripted input (and in a play scene the menu driver, which answers the menus through it),
// and the run figures (with the level mode's sessions), which end the game after some game time
// and are written as JSON when it goes.
class Simulation {
public:
    struct Settings {
        // The input the bot's touches go through; none plays without the bot.
        ScriptedInputBackend* Bot = nullptr;
        std::optional<std::string> FiguresFile;
        std::optional<double> GameSeconds;
        // Whether the menu driver answers the level mode's menus beside the bot; an input script
        // that answers them itself goes without.
        bool AnswerMenus = true;
        // The random numbers' seed, which the figures name so that the runs can be played again.
        std::uint32_t Seed = 0;
        // The oracle plays in place of the bot.
        bool Oracle = false;
    };

    explicit Simulation(Settings settings) : _settings(std::move(settings)) {}

    // Adds the bot and the figures, as the settings ask, on a new root object "Simulation" beside
    // the first run controller of `scene`; a scene without one is left as it is. Call it while
    // the scene loads, before its components start.
    void AttachTo(Scene& scene) const;

private:
    Settings _settings;
};

}  // namespace mm::game

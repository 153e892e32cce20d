#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mm::app {

// A level of the level story by its place: stage and level, both counted from 0.
struct LevelPosition {
    int Stage = 0;
    int Level = 0;
};

// What the executable was asked to do.
struct Options {
    bool Headless = false;
    bool Help = false;
    std::optional<std::int64_t> Frames;
    std::optional<double> Seconds;
    // In a window too, the clock moves one 60 Hz frame per frame, as headless: input scripts and
    // --seconds count frames, whatever the machine's speed.
    bool SimulatedClock = false;
    // The window's size, or the screen's when headless: portrait by default.
    int WindowWidth = 540;
    int WindowHeight = 960;
    // The render quality level's name; by default the one kept from the last choice.
    std::optional<std::string> Quality;
    std::optional<std::string> Screenshot;
    std::optional<std::string> InputScript;
    // The scene to load at the start ("Demo"): a scene file's name.
    std::optional<std::string> Scene;
    // The milestone the LabyrinthPreview scene builds ("F5"), one the presets have.
    std::optional<std::string> Milestone;
    // The assets folder; by default the one beside the executable.
    std::string Assets;
    // The persistent data directory (save file, settings, log); by default the user's.
    std::string DataDir;
    // The device identifier that scrambles the save file; by default this machine's.
    std::optional<std::string> DeviceId;
    // The RunSandbox scene's level, given as "STAGE:N" (stage name or number, level number),
    // or the highscore level; by default the scene's own.
    std::optional<LevelPosition> Level;
    bool Highscore = false;
    // The bot steers the mouse through the same swipes a player makes.
    bool AutoPlay = false;
    // With AutoPlay, the oracle (--autoplay=oracle) plays in place of the bot.
    bool Oracle = false;
    // Stop after this much game time (the run clock's, slowed by slow motion).
    std::optional<double> GameSeconds;
    // Where the RunSandbox scene writes the figures of its runs at the end.
    std::optional<std::string> StatsJson;
    // The language to show ("de", "fr_FR"), in place of the one the environment names.
    std::optional<std::string> Language;
    // The seed of the random numbers (the labyrinth and everything else drawn at random); by
    // default one drawn from the device, which the log and the run figures name.
    std::optional<std::uint32_t> Seed;
    // A development build: no adverts, rewards without one, every start a first run.
    bool Development = false;
    // Unlock every level of the level story in the save file first, so that Play can play any.
    bool UnlockLevels = false;
};

// Parses the arguments after the program name. Throws std::invalid_argument with a message
// for the user on an unknown flag or a bad value: a malformed number or size, a level the level
// story does not have, a milestone the presets do not have, a file to write into a folder that
// is not there.
Options ParseCommandLine(const std::vector<std::string>& arguments);

// Throws std::invalid_argument when --scene names none of `scenes`.
void CheckScene(const Options& options, const std::vector<std::string>& scenes);

// The options, with the scenes there are to start in.
std::string Usage(const std::vector<std::string>& scenes);

}  // namespace mm::app

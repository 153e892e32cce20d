#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mm::app {

// What the executable was asked to do.
struct Options {
    bool Headless = false;
    bool Help = false;
    std::optional<std::int64_t> Frames;
    std::optional<double> Seconds;
    // The window's size, or the screen's when headless: portrait by default.
    int WindowWidth = 540;
    int WindowHeight = 960;
    std::optional<std::string> Screenshot;
    std::optional<std::string> InputScript;
    // The scene to load at the start ("Demo").
    std::optional<std::string> Scene;
    // The milestone the LabyrinthPreview scene builds ("F5").
    std::optional<std::string> Milestone;
    // The assets folder; by default the one beside the executable.
    std::string Assets;
    // The persistent data directory (save file, settings, log); by default the user's.
    std::string DataDir;
    // The device identifier that scrambles the save file; by default this machine's.
    std::optional<std::string> DeviceId;
    // The RunSandbox scene's level as "STAGE:N" (stage name or number, level number, both
    // counted from 0), or the highscore level; by default the first level.
    std::optional<std::string> Level;
    bool Highscore = false;
    // The bot steers the mouse through the same swipes a player makes.
    bool AutoPlay = false;
    // Stop after this much game time (the run clock's, slowed by slow motion).
    std::optional<double> GameSeconds;
    // Where the RunSandbox scene writes the figures of its runs at the end.
    std::optional<std::string> StatsJson;
    // The language to show ("de", "fr_FR"), in place of the one the environment names.
    std::optional<std::string> Language;
};

// Parses the arguments after the program name. Throws std::invalid_argument with a message
// for the user on an unknown flag or a bad value.
Options ParseCommandLine(const std::vector<std::string>& arguments);

std::string Usage();

}  // namespace mm::app

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/assets/Resources.h"

namespace mm::app {

class GameSetup;

// The game's data for one run: the platform services over the data directory (the engine log's
// file "Player.log" beside the save file), the labyrinth templates that the presets name, error
// reporting and the application model (which reads or creates the save file and signs the
// player in) as the home scene sets them up, for scenes started without it, the ad layer's host
// (F5 and F6 try the full-screen adverts), and, when the game starts in the level mode, the level
// it plays: --level, or the last one unlocked. The analytics service starts postponed and the
// adverts are not started: the home scene starts both once the player's consent is settled. The
// sign-in completes in the first frames, through the main-thread queue. Undone in reverse order
// at the end of the run.
//
// Content the game cannot run without is checked at once, when the assets hold the labyrinth's
// templates: they must all read and every stage must have a box to start its runs on. A fault
// there is logged and kept as the start-up error; no scene can play then.
class GameData {
public:
    static constexpr const char* LogFileName = "Player.log";

    GameData(const Options& options, GameSetup& setup);
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // What keeps the game from starting, naming the file and the field; none when it can.
    const std::optional<std::string>& StartupError() const { return _startupError; }

private:
    static void ChoosePlayedLevel(const Options& options);
    static void UnlockEveryLevel();
    static void PlaceAdHost(GameSetup& setup);
    void startModels(const Options& options, GameSetup& setup);

    std::unique_ptr<Resources> _resources;
    std::optional<std::string> _startupError;
};

}  // namespace mm::app

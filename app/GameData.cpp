#include "app/GameData.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/GameSetup.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/core/Log.h"
#include "engine/loop/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlatformServices.h"
#include "game/ads/AdMediation.h"
#include "game/ads/AdTryKeys.h"
#include "game/application/AnalyticsSettings.h"
#include "game/application/ApplicationModel.h"
#include "game/application/DefaultBuilders.h"
#include "game/application/ErrorReporting.h"
#include "game/application/IUserStage.h"
#include "game/application/IUserStory.h"
#include "game/application/LevelPreset.h"
#include "game/application/PrivacySettings.h"
#include "game/application/StoryPreset.h"
#include "game/effects/DevelopmentTools.h"
#include "game/effects/QualityPreference.h"
#include "game/labyrinth/TemplateStore.h"
#include "game/presentation/UiPlay.h"

namespace mm::app {

GameData::GameData(const Options& options, GameSetup& setup)
    : _resources(std::make_unique<Resources>(setup.Assets(), setup.Registry())) {
    Application::SetDevelopmentBuild(options.Development);
    PlatformOptions platform;
    platform.dataDirectory = options.DataDir;
    platform.deviceId = options.DeviceId;
    platform.assetsDirectory = setup.Assets().Root();
    platform.language = options.Language;
    // Before the services start, so that their errors are in the log file too.
    Log::OpenFile(Files(platform.dataDirectory, platform.assetsDirectory).PersistentDataPath() /
                  LogFileName);
    PlatformServices::Install(PlatformServices::CreateDesktop(platform));

    game::TemplateStore::UseResources(_resources.get());
    game::LevelPreset::UseTemplates(
        [](const std::string& name) { return game::TemplateStore::ByName(name); });
    try {
        startModels(options, setup);
    } catch (const std::invalid_argument&) {
        throw;  // a level the command line names that the save file has not unlocked
    } catch (const std::exception& e) {
        _startupError = std::string("the game cannot start: ") + e.what();
        Log::Error(*_startupError);
    }
}

void GameData::startModels(const Options& options, GameSetup& setup) {
    // Without the labyrinth's templates (no assets folder, or one for other scenes) there are no
    // runs to start; with them, every template must read and every stage must start.
    const bool content = std::filesystem::is_directory(setup.Assets().Root() /
                                                       game::TemplateStore::LabyrinthObjectsFolder);
    if (content) {
        // Read here, where a broken template stops the game, not at the first milestone naming it.
        static_cast<void>(game::TemplateStore::Templates());
    }
    PlatformServices& services = PlatformServices::Instance();
    game::PrivacySettings::SetVendorListHost(services.RemoteConfig().GetString(
        game::PrivacySettings::VendorListHostKey, game::PrivacySettings::VendorListHostDefault));
    game::ErrorReporting::Initialize();
    game::ApplicationModel::Initialize();
    if (options.UnlockLevels) {
        UnlockEveryLevel();
    }
    ChoosePlayedLevel(options);
    if (content) {
        game::DefaultBuilders::CheckEveryStage(*game::ApplicationModel::StoryPreset());
        game::DefaultBuilders::CheckEveryStage(*game::StoryPreset::GetHighscore());
    }
    game::AnalyticsSettings::PostponeAnalytics();
    services.Analytics().Start();
    game::QualityPreference::Apply(services.StoredSettings(), options.Quality);
    if (Application::IsDevelopmentBuild()) {
        game::DevelopmentTools::Install(setup.Assets());
    }
    PlaceAdHost(setup);
}

// The levels menu chooses the level before the level mode starts; a game started in the level
// mode plays --level, which the save file must have unlocked, or else the last one unlocked.
void GameData::ChoosePlayedLevel(const Options& options) {
    if (options.Scene != game::UiPlay::SceneName) {
        return;
    }
    const auto stages = game::ApplicationModel::UserData().Stages();
    if (!options.Level) {
        game::ApplicationModel::SetCurrentLevel(stages.back()->Levels().back());
        return;
    }
    const auto [stage, level] = *options.Level;
    if (static_cast<std::size_t>(stage) >= stages.size() ||
        static_cast<std::size_t>(level) >= stages[stage]->Levels().size()) {
        throw std::invalid_argument("--level: level " + std::to_string(stage) + ":" +
                                    std::to_string(level) +
                                    " is not unlocked in the save file of the data directory");
    }
    game::ApplicationModel::SetCurrentLevel(stages[stage]->Levels()[level]);
}

// Unlocks level after level from the last one unlocked until the story has no more.
void GameData::UnlockEveryLevel() {
    for (;;) {
        const auto stages = game::ApplicationModel::UserData().Stages();
        if (!game::ApplicationModel::UnlockNextLevel(*stages.back()->Levels().back())) {
            return;
        }
    }
}

// The ad layer's host with the house adverts' screen, kept across scenes. The advert objects and
// the banner loop wait for the home scene's AdManager::Initialize.
void GameData::PlaceAdHost(GameSetup& setup) {
    try {
        Instantiate(*setup.Assets().Get<JsonTemplate>(game::AdMediation::TemplateName))
            .AddComponent<game::AdTryKeys>();
    } catch (const std::exception& e) {
        Log::Exception(e, "GameData");
    }
}

GameData::~GameData() {
    game::ApplicationModel::Reset();
    game::ErrorReporting::Reset();
    game::LevelPreset::UseTemplates(nullptr);
    game::TemplateStore::UseResources(nullptr);
    Log::CloseFile();
    PlatformServices::Uninstall();
}

}  // namespace mm::app

#include "app/GameData.h"

#include "app/GameSetup.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/core/Log.h"
#include "engine/loop/Application.h"
#include "engine/platform/PlatformServices.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdMediation.h"
#include "game/ads/AdTryKeys.h"
#include "game/application/ApplicationModel.h"
#include "game/application/ErrorReporting.h"
#include "game/application/LevelPreset.h"
#include "game/labyrinth/TemplateStore.h"

namespace mm::app {

GameData::GameData(const Options& options, GameSetup& setup)
    : _resources(std::make_unique<Resources>(setup.Assets(), setup.Registry())) {
    Application::SetDevelopmentBuild(options.Development);
    PlatformOptions platform;
    platform.dataDirectory = options.DataDir;
    platform.deviceId = options.DeviceId;
    platform.assetsDirectory = setup.Assets().Root();
    platform.language = options.Language;
    PlatformServices& services =
        PlatformServices::Install(PlatformServices::CreateDesktop(platform));
    Log::OpenFile(services.FileLocations().PersistentDataPath() / LogFileName);

    game::TemplateStore::UseResources(_resources.get());
    game::LevelPreset::UseTemplates(
        [](const std::string& name) { return game::TemplateStore::ByName(name); });

    game::ErrorReporting::Initialize();
    game::ApplicationModel::Initialize();
    services.Analytics().Start();
    StartAds(setup);
}

// The ad layer's host with the house adverts' screen, kept across scenes, and the banner loop, as
// the home scene starts them.
void GameData::StartAds(GameSetup& setup) {
    try {
        Instantiate(*setup.Assets().Get<JsonTemplate>(game::AdMediation::TemplateName))
            .AddComponent<game::AdTryKeys>();
    } catch (const std::exception& e) {
        Log::Exception(e, "GameData");
    }
    game::AdManager::Initialize();
}

GameData::~GameData() {
    game::AdManager::Reset();
    game::ApplicationModel::Reset();
    game::ErrorReporting::Reset();
    game::LevelPreset::UseTemplates(nullptr);
    game::TemplateStore::UseResources(nullptr);
    Log::CloseFile();
    PlatformServices::Uninstall();
}

}  // namespace mm::app

#include "app/GameData.h"

#include "app/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "game/application/ApplicationModel.h"
#include "game/application/ErrorReporting.h"
#include "game/application/LevelPreset.h"
#include "game/labyrinth/TemplateStore.h"

namespace mm::app {

GameData::GameData(const Options& options, const std::filesystem::path& assets, GameSetup& setup)
    : _resources(std::make_unique<Resources>(setup.Assets(), setup.Registry())) {
    PlatformOptions platform;
    platform.dataDirectory = options.DataDir;
    platform.deviceId = options.DeviceId;
    platform.assetsDirectory = assets;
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

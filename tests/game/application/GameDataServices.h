#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/PlatformServices.h"
#include "game/application/ApplicationModel.h"
#include "game/application/ErrorReporting.h"
#include "game/application/PersistentData.h"
#include "game/application/PrivacySettings.h"
#include "game/application/UserDataDal.h"
#include "game/application/UserDataProxy.h"
#include "tests/game/application/FakeTemplateStore.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm::test {

// The desktop platform services over a temporary data directory, installed for one test, with
// the static models of the game data reset on both ends. Files that the services read at start
// (remote settings, a save file) are written before Install.
class GameDataServices {
public:
    static constexpr std::string_view DeviceId = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

    GameDataServices() {
        ResetModels();
        std::filesystem::create_directories(DataPath());
    }
    ~GameDataServices() {
        ResetModels();
        PlatformServices::Uninstall();
    }
    GameDataServices(const GameDataServices&) = delete;
    GameDataServices& operator=(const GameDataServices&) = delete;

    std::filesystem::path DataPath() const { return _directory.Path() / "data"; }
    std::filesystem::path SavePath() const { return DataPath() / game::UserDataProxy::FileName; }

    PlatformOptions Options() const {
        PlatformOptions options;
        options.dataDirectory = DataPath();
        options.deviceId = std::string(DeviceId);
        options.assetsDirectory = _directory.Path() / "assets";
        options.http = http;
        return options;
    }

    PlatformServices& Install() {
        return PlatformServices::Install(PlatformServices::CreateDesktop(Options()));
    }
    // Installed and started, as the game runs.
    PlatformServices& InstallStarted() {
        PlatformServices& services = Install();
        services.Analytics().Start();
        return services;
    }

    void WriteDataFile(std::string_view name, std::string_view content) const {
        std::ofstream(DataPath() / name, std::ios::binary) << content;
    }

    // The record as the save file holds it now.
    game::UserDataDal SavedRecord() const {
        game::PersistentData<game::UserDataDal> file(SavePath(), true, std::string(DeviceId));
        EXPECT_TRUE(file.Load()) << "the save file cannot be read";
        return file.Data();
    }
    void WriteRecord(const game::UserDataDal& record) const {
        game::PersistentData<game::UserDataDal> file(SavePath(), true, std::string(DeviceId));
        file.Data() = record;
        ASSERT_TRUE(file.Save());
    }

    // Runs the completions the services have posted, as the frame loop does, until none is left.
    static void RunPending() {
        while (PlatformServices::Instance().MainThread().RunPending() > 0) {
        }
    }

    HttpSettings http;

private:
    static void ResetModels() {
        game::ErrorReporting::Reset();
        game::ApplicationModel::Reset();
        game::PrivacySettings::Reset();
    }

    TemporaryDirectory _directory;
    FakeTemplateStore _templates;
};

}  // namespace mm::test

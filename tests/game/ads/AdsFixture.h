#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/Application.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/AudioController.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm::test {

// The desktop services over a temporary folder, a stepped frame loop of 50 frames a second and
// the game's audio controller with its five tracks. Remote settings are written with
// WriteRemoteConfig before Install.
class AdsFixture : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 0.02;

    AdsFixture() {
        Log::SetConsoleEnabled(false);
        AudioListener::ResetForTests();
        Application::ResetForTests();
        std::filesystem::create_directories(DataPath());
    }
    ~AdsFixture() override {
        PlatformServices::Uninstall();
        Application::ResetForTests();
        AudioListener::ResetForTests();
        Log::SetConsoleEnabled(true);
    }

    std::filesystem::path DataPath() const { return directory.Path() / "data"; }

    void WriteRemoteConfig(const std::string& json) const {
        std::ofstream(DataPath() / "remote-config.json") << json;
    }

    PlatformServices& Install() {
        PlatformOptions options;
        options.dataDirectory = DataPath();
        options.deviceId = "device";
        options.assetsDirectory = directory.Path() / "assets";
        return PlatformServices::Install(PlatformServices::CreateDesktop(options));
    }

    // The controller of the game's five sounds, as the scenes set it up.
    game::AudioController& MakeAudio() {
        auto& object = SceneObject::Create("Audio Controller");
        for (const char* name : {"whoop", "crowd", "slam", "birds", "FunkyKitchen"}) {
            auto& source = object.AddComponent<AudioSource>();
            source.SetPlayOnLoad(false);
            source.SetClip(
                std::make_shared<AudioClip>(name, 1, 8000, std::vector<std::int16_t>(8000, 1000)));
        }
        return object.AddComponent<game::AudioController>();
    }

    TemporaryDirectory directory;
    HeadlessRunner runner{FrameSeconds};
};

}  // namespace mm::test

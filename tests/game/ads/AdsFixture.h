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
#include "engine/loop/Application.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/loop/Time.h"
#include "engine/platform/AdSdkSystem.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/AdManager.h"
#include "game/audio/AudioController.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm::test {

// A component to run the flows on, as a scene's controller would.
class TaskHost final : public Component {};

// The desktop services over a temporary folder, a stepped frame loop of 64 frames a second (a
// frame time that sums without rounding) with the ad SDK's system, and the game's audio
// controller with its five tracks. Remote settings are written with WriteRemoteConfig before
// Start; the ad layer's state goes with the fixture's engine.
class AdsFixture : public ::testing::Test {
private:
    static FrameTask Marked(FrameTask task, std::shared_ptr<bool> ended) {
        co_await task;
        *ended = true;
    }

protected:
    static constexpr double FrameSeconds = 1.0 / 64;

    AdsFixture() {
        Log::SetConsoleEnabled(false);
        std::filesystem::create_directories(DataPath());
    }
    ~AdsFixture() override {
        PlatformServices::Uninstall();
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
            sources.push_back(&source);
        }
        return object.AddComponent<game::AudioController>();
    }
    AudioSource& Music() const { return *sources.back(); }

    // Services, the SDK's system, the sounds, a screen for the adverts (unless the test brings
    // its own) and a host for tasks.
    void Start(bool screen = true) {
        Install();
        runner.GetEngine().AddSystem(std::make_unique<AdSdkSystem>());
        MakeAudio();
        if (screen) {
            Ads().AttachScreen();
        }
        host = &SceneObject::Create("Caller").AddComponent<TaskHost>();
        runner.Step();
    }

    static AdSdk& Ads() { return PlatformServices::Instance().Ads(); }

    // Starts the task on the host; the flag turns true when it has ended.
    std::shared_ptr<bool> StartTracked(FrameTask task) {
        auto ended = std::make_shared<bool>(false);
        host->StartFrameTask(Marked(std::move(task), ended));
        return ended;
    }

    // Frames until the condition holds; fails the test after `seconds` of real time.
    void RunUntil(const std::function<bool()>& condition, double seconds = 10) {
        ASSERT_TRUE(runner.RunUntil(condition, static_cast<std::int64_t>(seconds * 64)));
    }

    TemporaryDirectory directory;
    HeadlessRunner runner{FrameSeconds};
    std::vector<AudioSource*> sources;
    TaskHost* host = nullptr;
};

}  // namespace mm::test

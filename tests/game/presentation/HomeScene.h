#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/TemplateReader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/loop/Application.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/loop/Time.h"
#include "engine/platform/AdSdkSystem.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/MainThreadPump.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/application/AnalyticsSettings.h"
#include "game/application/ApplicationModel.h"
#include "game/application/ErrorReporting.h"
#include "game/application/PersistentData.h"
#include "game/application/PrivacySettings.h"
#include "game/application/UserDataDal.h"
#include "game/application/UserDataProxy.h"
#include "game/localization/LocalizationManager.h"
#include "game/presentation/MenuController.h"
#include "game/presentation/popups/ConsentPopUp.h"
#include "tests/game/application/FakeTemplateStore.h"
#include "tests/game/presentation/SceneRegistration.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm::test {

// The scene "Home" from the assets folder, started as the game starts it: the desktop services
// over a temporary data directory (analytics postponed until the home scene settles the
// consent), the vendor list answered from 127.0.0.1, a stepped clock of 64 frames a second, and
// stand-ins for the scenes "Play" and "Highscore" that the home scene loads. Files the services
// read at start (remote settings, the save file) are written before Start; Restart starts the
// game again over the same data directory, as the next start of the application.
class HomeScene : public ::testing::Test {
public:
    static constexpr double FrameSeconds = 1.0 / 64;
    static constexpr std::string_view DeviceId = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

    // Whether the vendor list says the player is inside the region of the consent rules.
    bool consentRegion = true;
    std::string language = "en";
    // A development build (--dev).
    bool development = false;

protected:
    HomeScene() {
        Log::SetConsoleEnabled(false);
        ResetStatics();
        RegisterSceneComponents(_registry);
        RegisterSceneAssets(_assets, _registry);
        std::filesystem::create_directories(DataPath());
        _vendorList.Routes().Get(std::string(game::PrivacySettings::VendorListPath),
                                 [this](const httplib::Request&, httplib::Response& response) {
                                     response.set_content(
                                         std::string(R"({"is_request_in_eea_or_unknown": )") +
                                             (consentRegion ? "true" : "false") + "}",
                                         "application/json");
                                 });
        _vendorList.Start();
    }
    ~HomeScene() override {
        Stop();
        Log::SetConsoleEnabled(true);
    }

    std::filesystem::path DataPath() const { return _directory.Path() / "data"; }

    void WriteRemoteConfig(const std::string& json) const {
        std::ofstream(DataPath() / "remote-config.json") << json;
    }
    // A save file with one stage of `scores` (one per unlocked level) and `currency`.
    void WriteProgress(const std::vector<int>& scores, int currency) const {
        game::PersistentData<game::UserDataDal> file(DataPath() / game::UserDataProxy::FileName,
                                                     true, std::string(DeviceId));
        file.Data().C = currency;
        file.Data().S = {game::StageDal{"Forrest", scores}};
        ASSERT_TRUE(file.Save());
    }

    // Installs the services and loads "Home"; the scene's controller is created in the first
    // frame.
    void Start() {
        _runner = std::make_unique<HeadlessRunner>(FrameSeconds);
        Application::SetDevelopmentBuild(development);
        Engine& engine = _runner->GetEngine();
        engine.AddSystem(std::make_unique<MainThreadPump>());
        engine.AddSystem(std::make_unique<AdSdkSystem>());
        engine.AddSystem(std::make_unique<AnimationSystem>(&_registry));
        engine.AddSystem(std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>()));
        PlatformOptions options;
        options.dataDirectory = DataPath();
        options.deviceId = std::string(DeviceId);
        options.assetsDirectory = test::AssetsFolder();
        options.language = language;
        PlatformServices& services =
            PlatformServices::Install(PlatformServices::CreateDesktop(options));
        game::PrivacySettings::SetVendorListHost(_vendorList.Url());
        game::AnalyticsSettings::PostponeAnalytics();
        services.Analytics().Start();

        SceneManager& scenes = engine.Scenes();
        ASSERT_TRUE(SceneFile::Register(scenes, "Home", TemplateReader(_registry, _assets)));
        for (const char* name : {"Play", "Highscore"}) {
            scenes.RegisterScene(name, [this, name](Scene&) { loaded.push_back(name); });
        }
        (void)scenes.LoadSceneAsync("Home");
        Step();
    }
    void Stop() {
        _runner.reset();
        PlatformServices::Uninstall();
        ResetStatics();
    }
    void Restart() {
        Stop();
        Start();
    }

    void Step(int frames = 1) { _runner->Step(frames); }
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10) {
        return _runner->RunUntil(condition, static_cast<std::int64_t>(seconds / FrameSeconds));
    }
    double Now() const { return Time::RealtimeSinceStartupAsDouble(); }

    // An object of the loaded scene (or one kept across loads) by its path from a root.
    static SceneObject* Find(const std::string& path) {
        const std::string root = path.substr(0, path.find('/'));
        const std::string rest = path.size() > root.size() ? path.substr(root.size() + 1) : "";
        for (Scene* scene :
             {&SceneManager::Current().ActiveScene(), &SceneManager::Current().PersistentScene()}) {
            for (SceneObject* object : scene->GetRootObjects()) {
                if (object->Name() != root) {
                    continue;
                }
                if (rest.empty()) {
                    return object;
                }
                if (Transform* found = object->GetTransform().Find(rest)) {
                    return &found->GetSceneObject();
                }
            }
        }
        return nullptr;
    }
    template <class T>
    static T& Get(const std::string& path) {
        SceneObject* object = Find(path);
        if (object == nullptr || object->GetComponent<T>() == nullptr) {
            throw std::logic_error("the home scene has no " + std::string(TypeName<T>()) +
                                   " at \"" + path + "\"");
        }
        return *object->GetComponent<T>();
    }
    static std::string TextAt(const std::string& path) { return Get<Text>(path).GetText(); }

    // As a player clicks it: only an interactable control takes the click.
    template <class T = Selectable>
    static void Click(const std::string& path) {
        PointerEventData data;
        dynamic_cast<IPointerClickHandler&>(Get<T>(path)).OnPointerClick(data);
    }

    static game::MenuController& Menus() { return Get<game::MenuController>("Home/Menus"); }
    static const game::Menu* Current() { return Menus().Current(); }
    // The menu is current and has opened.
    template <class T>
    bool Shows() {
        const auto* menu = dynamic_cast<const T*>(Current());
        return menu != nullptr && menu->IsInteractable();
    }
    // Until the menu has opened and the change that brought it has ended (a frame later, when
    // the action bar is no longer locked).
    template <class T>
    bool WaitFor(double seconds = 10) {
        const bool shown = RunUntil([this] { return Shows<T>(); }, seconds);
        Step();
        return shown;
    }

    static game::ConsentPopUp& Consent() { return Get<game::ConsentPopUp>("PopUps/ConsentPopUp"); }

    // The scenes the home scene loaded, in order.
    std::vector<std::string> loaded;

private:
    static void ResetStatics() {
        game::ApplicationModel::Reset();
        game::ErrorReporting::Reset();
        game::PrivacySettings::Reset();
    }

    TemporaryDirectory _directory;
    FakeTemplateStore _templates;
    LocalHttpServer _vendorList;
    ComponentRegistry _registry;
    AssetStore _assets{test::AssetsFolder()};
    std::unique_ptr<HeadlessRunner> _runner;
};

}  // namespace mm::test

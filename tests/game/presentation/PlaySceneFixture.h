#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/TemplateReader.h"
#include "engine/input/InputSystem.h"
#include "engine/input/NullDisplay.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/platform/AdSdkSystem.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/render/NullQuadBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/Mediation.h"
#include "game/ads/PlayModel.h"
#include "game/application/ApplicationModel.h"
#include "game/application/IUserStory.h"
#include "game/application/LevelPreset.h"
#include "game/application/LevelProxy.h"
#include "game/application/UserDataProxy.h"
#include "game/helpers/ComponentHelper.h"
#include "game/input/InputListener.h"
#include "game/labyrinth/TemplateStore.h"
#include "game/presentation/GameOverMenu.h"
#include "game/presentation/GoalIntroView.h"
#include "game/presentation/MenuController.h"
#include "game/presentation/MenuHelper.h"
#include "game/presentation/RunView.h"
#include "game/presentation/ScoreMenu.h"
#include "game/presentation/UiPlay.h"
#include "game/presentation/popups/PopUps.h"
#include "game/run/RunController.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/game/presentation/SceneRegistration.h"
#include "tests/game/presentation/TemplateWorld.h"

namespace mm::test {

// A play scene ("Play", or another through SetUpGame and LoadScene) from its file, over the
// desktop services in a temporary folder, the house adverts, the real templates and the stories:
// headless at 64 frames a second on a portrait phone screen, with touches and keys fed frame by
// frame. The run has no physics: the test ends its runs and hands it the points collected.
class PlaySceneFixture : public AdsFixture {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;
    // Adverts that load at once and play half a second.
    static constexpr const char* QuickAdverts =
        R"({"AdSdk.InitializeSeconds": 0, "AdSdk.LoadSeconds": 0.1, "AdSdk.PlaySeconds": 0.5)";

    PlaySceneFixture() {
        RegisterSceneComponents(registry);
        RegisterSceneAssets(assets, registry);
    }
    ~PlaySceneFixture() override {
        game::ApplicationModel::Reset();
        game::LevelPreset::UseTemplates(nullptr);
        game::TemplateStore::UseResources(nullptr);
        Time::SetTimeScale(1);
    }

    // The services with `extra` remote settings joining the quick adverts, the systems, the
    // templates and the application model over a fresh save file: what a play scene needs
    // before it loads.
    void SetUpGame(const std::string& extra = "") {
        WriteRemoteConfig(std::string(QuickAdverts) + extra + "}");
        PlatformServices& services = Install();
        services.Analytics().Start();
        Engine& engine = runner.GetEngine();
        engine.AddSystem(std::make_unique<AdSdkSystem>());
        auto backend = std::make_unique<ScriptedInputBackend>();
        input = backend.get();
        engine.AddSystem(std::make_unique<InputSystem>(std::move(backend), display));
        engine.AddSystem(std::make_unique<AnimationSystem>(&registry));
        engine.AddSystem(std::make_unique<UiSystem>(std::make_unique<NullQuadBackend>()));
        Ads().AttachScreen();

        game::TemplateStore::UseResources(&resources);
        game::LevelPreset::UseTemplates(
            [](const std::string& name) { return game::TemplateStore::ByName(name); });
        game::ApplicationModel::Initialize();
        (void)game::Mediation::PlacementProviders();
    }
    // Loads the scene file `scene` beside a "Home" of nothing, and finds the menus.
    void LoadScene(const std::string& scene) {
        SceneManager& scenes = SceneManager::Current();
        ASSERT_TRUE(SceneFile::Register(scenes, scene, reader));
        scenes.RegisterScene(game::MenuHelper::HomeScene, [](Scene&) {});
        scenes.LoadSceneAsync(scene);
        runner.Step(2);
        menus = Find<game::MenuController>();
        runView = Find<game::RunView>();
        gameOverMenu = Find<game::GameOverMenu>();
    }

    // The player's progress before the scene: `sessions` level sessions played (none makes the
    // first run the tutorial's), `currency` and level `level` of the first stage unlocked and
    // current. `extra` remote settings join the quick adverts.
    void StartPlay(int sessions = 1, int currency = 0, int level = 0,
                   const std::string& extra = "") {
        SetUpGame(extra);
        PlatformServices::Instance().StoredSettings().SetInt(game::PlayModel::SessionCountKey,
                                                             sessions);
        auto& progress = *game::ApplicationModel::UserDataProxy();
        for (int unlocked = 0; unlocked < level; ++unlocked) {
            game::ApplicationModel::UnlockNextLevel(*progress.ShareLevel(0, unlocked));
        }
        progress.SetCurrency(currency);
        ASSERT_TRUE(progress.Save());
        game::ApplicationModel::SetCurrentLevel(progress.ShareLevel(0, level).get());
        LoadScene("Play");
        ui = Find<game::UiPlay>();
        ASSERT_NE(ui, nullptr);
        run = ui->RunController.Get();
        goalIntro = Find<game::GoalIntroView>();
        scoreMenu = Find<game::ScoreMenu>();
    }

    template <class T>
    static T* Find() {
        const auto found = game::ComponentHelper::GetComponentsInScene<T>(
            SceneManager::Current().ActiveScene(), true);
        return found.empty() ? nullptr : found.front();
    }

    bool Shows(const game::Menu& menu) {
        return menus->Current() == &menu && menu.IsInteractable();
    }
    // Frames until the menu is current and open; fails the test after `seconds`.
    // One frame more: the routine waiting for the menu goes on in the frame after it opened.
    void WaitFor(const game::Menu& menu, double seconds = 10) {
        RunUntil([&] { return Shows(menu); }, seconds);
        runner.Step();
    }
    // The adverts loaded, the goal intro over and the first run on.
    void StartRunning(int sessions = 1, int currency = 0, int level = 0,
                      const std::string& extra = "") {
        StartPlay(sessions, currency, level, extra);
        WaitFor(*runView);
        ASSERT_TRUE(run->Running());
    }

    // A tap in the middle of the control, as a finger gives it.
    void Tap(const Component& control) {
        const Rect area = control.GetComponent<RectTransform>()->ScreenRect();
        const Vector2 at{area.x + area.width / 2, area.y + area.height / 2};
        input->Add(Time::RealtimeSinceStartupAsDouble() + runner.FrameSeconds(),
                   InputEvent::Pointer(InputEvent::Kind::PointerDown, 0, at));
        runner.Step();
        input->Add(Time::RealtimeSinceStartupAsDouble() + runner.FrameSeconds(),
                   InputEvent::Pointer(InputEvent::Kind::PointerUp, 0, at));
        runner.Step();
    }
    void Key(Key key) {
        input->Add(Time::RealtimeSinceStartupAsDouble() + runner.FrameSeconds(),
                   InputEvent::KeyEvent(InputEvent::Kind::KeyDown, key));
        runner.Step();
        input->Add(Time::RealtimeSinceStartupAsDouble() + runner.FrameSeconds(),
                   InputEvent::KeyEvent(InputEvent::Kind::KeyUp, key));
        runner.Step();
    }
    // The action bar's return button.
    void Back() { Tap(Part<Button>("Interface", "ActionBar/ActionBar/Back/Return")); }
    game::Message& Dialog() const { return *Find<game::Message>(); }
    // Answers the question once it is shown.
    void Answer(bool yes) {
        RunUntil([this] { return Dialog().IsShown(); });
        Tap(Part<Button>(Dialog(), yes ? "Body/Buttons/Left" : "Body/Buttons/Right"));
    }

    template <class T>
    static T& Part(const std::string& root, const std::string& path) {
        for (SceneObject* object : SceneManager::Current().ActiveScene().GetRootObjects()) {
            if (object->Name() == root) {
                return *object->GetTransform().Find(path)->GetSceneObject().GetComponent<T>();
            }
        }
        throw std::logic_error("no root " + root);
    }
    template <class T>
    static T& Part(const Component& owner, const std::string& path) {
        return *owner.GetTransform().Find(path)->GetSceneObject().GetComponent<T>();
    }
    static std::string TextOf(const Component& owner, const std::string& path) {
        return Part<Text>(owner, path).GetText();
    }

    // A run's end: the points it collected handed over, then the snap or the time-out.
    void EndRun(int points, bool snap = true) {
        ASSERT_TRUE(run->Running());
        if (points > 0) {
            run->OnCollect.Invoke(points);
        }
        if (snap) {
            run->SnapGameOver();
        } else {
            run->TimeoutGameOver();
        }
    }
    // Ends the run and waits for the score menu (no rewarded advert to offer, or declined).
    void Score(int points) {
        EndRun(points);
        RunUntil([this] { return Shows(*scoreMenu) || Shows(*gameOverMenu); });
        if (Shows(*gameOverMenu)) {
            Back();
        }
        WaitFor(*scoreMenu);
    }
    // Continue on the score menu, through the next-run advert.
    void Continue() {
        Tap(scoreMenu->ContinueButton());
        CloseAdvert();
        WaitFor(*runView);
    }
    // Waits for the full-screen advert (the music fades out first) and closes it as the player
    // does once it has played through: it stays on the screen until then.
    void CloseAdvert() {
        RunUntil([] { return Ads().FullScreen() != nullptr; });
        FullScreenAd& advert = *Ads().FullScreen();
        RunUntil([&advert] { return advert.HasPlayedThrough(); });
        advert.Close();
    }

    static int Currency() { return game::ApplicationModel::UserData().Currency(); }
    static int Stored(std::string_view key) {
        return PlatformServices::Instance().StoredSettings().GetInt(key, 0);
    }
    // The events the analytics queue holds of that name, their parameters as JSON.
    static std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> found;
        auto& service = dynamic_cast<AnalyticsService&>(PlatformServices::Instance().Analytics());
        for (const QueuedAnalyticsEvent& event : service.QueuedEvents()) {
            if (event.name == name) {
                found.push_back(nlohmann::json::parse(event.parameters));
            }
        }
        return found;
    }

    ComponentRegistry registry;
    AssetStore assets{test::AssetsFolder()};
    TemplateReader reader{registry, assets};
    Resources resources{assets, registry};
    NullDisplay display{Width, Height};
    ScriptedInputBackend* input = nullptr;
    LogRecorder log;

    game::UiPlay* ui = nullptr;
    game::RunController* run = nullptr;
    game::MenuController* menus = nullptr;
    game::GoalIntroView* goalIntro = nullptr;
    game::RunView* runView = nullptr;
    game::ScoreMenu* scoreMenu = nullptr;
    game::GameOverMenu* gameOverMenu = nullptr;
};

}  // namespace mm::test

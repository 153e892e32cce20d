#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/ui/Button.h"
#include "game/presentation/HighscoreMenu.h"
#include "game/presentation/HomeMenu.h"
#include "game/presentation/LevelsMenu.h"
#include "game/presentation/MenuController.h"
#include "game/presentation/PrivacyMenu.h"
#include "game/presentation/UiBase.h"

namespace mm::game {

// The controller of the scene "Home", where the game starts and where the player comes back
// between runs. Each time the scene is made it starts the game's services in a fixed order: error
// reporting, the application model (progress re-read, sign-in), the language; then, before its
// first frame, the consent question where it is needed, the adverts, the analytics settings, a
// start-up advert of at most 3 seconds, the action bar and the first menu (the levels menu when
// the player comes back from a level). It routes the player between its four menus and into the
// scenes "Play" (through the levels menu) and "Highscore".
//
// Scene contract: a menu controller among the controller's active descendants whose Menus hold
// exactly one HomeMenu, LevelsMenu, HighscoreMenu and PrivacyMenu (else the set-up stops with an
// error); the scene's action bar and pop-ups; the buttons the scene binds to Play, Run and Home
// (the settings PlayButton, RunButton and HomeButton, each optional).
class UiHome : public UiBase {
public:
    static constexpr std::string_view StartupAdDefault = "";
    static constexpr std::string_view StartupAdKey = "StartupAd";
    static constexpr float StartupAdSeconds = 3;
    static constexpr const char* HighscoreScene = "Highscore";
    static constexpr const char* RunKey = "RUN";
    static constexpr const char* YesKey = "YES";
    static constexpr const char* NoKey = "NO";
    static constexpr const char* WithdrawConsentKey =
        "Please note that if you revoke your consent, changes will take effect after the App is "
        "restarted and your user license to use the App will cease automatically.\n\nWithdraw "
        "consent anyway?";

    // Settings of the scene: the buttons whose clicks call Play, Run and Home.
    Ref<Button> PlayButton;
    Ref<Button> RunButton;
    Ref<Button> HomeButton;

    void Home();
    // Into the levels menu.
    void Play();
    // Into the scene "Highscore", behind the loading notification; a second click while it
    // loads does nothing.
    void Run();

    FrameTask ToHomeMenu();
    FrameTask ToLevelsMenu();
    FrameTask ToHighscoreMenu();
    FrameTask ToPrivacyMenu();
    FrameTask ShowPrivacy();
    // Changes to `menu` with the action bar locked, so that its controls cannot start a second
    // change meanwhile.
    FrameTask ToMenu(Menu* menu);
    // The leaderboard service's own screen; while signed out, the best score on the highscore
    // menu.
    FrameTask ShowRankings();
    // Leaves the privacy menu for `menu`; with a consent withdrawn, only after the player has
    // confirmed the withdrawal (asked with the game paused).
    FrameTask ClosePrivacy(Menu* menu);

protected:
    void Awake() override;
    // The first time: starts loading the language.
    void OnEnable() override;
    void Start() override;

private:
    template <class T>
    static T* pickMenu(const MenuController& controller);
    FrameTask startUp();
    FrameTask toMenu(Ref<Menu> menu);
    FrameTask closePrivacy(Ref<Menu> menu);
    void onMenuChange(MenuController::MenuChangeEventArgs& change);
    // Starts `task` on this controller through `OnReturn`/`OnRanking`/`OnPrivacy`, which outlive
    // the scene.
    template <class Make>
    std::function<void()> starter(Make make);

    Ref<MenuController> _menuController;
    Ref<HomeMenu> _homeMenu;
    Ref<LevelsMenu> _levelsMenu;
    Ref<HighscoreMenu> _highscoreMenu;
    Ref<PrivacyMenu> _privacyMenu;
    std::string _startupAd;
    TaskHandle _run;
    bool _localizationStarted = false;
};

}  // namespace mm::game

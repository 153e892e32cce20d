#pragma once

#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace mm {
class Animator;
class Button;
class Scene;
class ScriptedInputBackend;
}  // namespace mm

namespace mm::game {
class GameOverMenu;
class HighscoreMenu;
class MenuController;
class RunView;
class ScoreMenu;

// Answers the play scenes' menus as a player would, with taps and swipes of its own finger fed
// to the scripted input while the bot plays the runs: the swipes the tutorial asks for, the
// rewarded advert when it is offered (once a run), continue (an extra run too, when it can be
// bought), completed after a pass, back for a new session after a fail, back for the next run
// after a highscore result; and it closes every full-screen advert once it has played through.
// Between two answers it takes a player's moment.
class MenuDriver final : public Component {
public:
    // A player's moment to read a menu before tapping it, in real seconds.
    static constexpr double ThinkSeconds = 0.6;
    // The driver's finger: the bot steers with finger 0.
    static constexpr int Finger = 1;

    // Finds the menus, the action bar's back button and the tutorial in `scene`.
    void SetScene(const Scene& scene, ScriptedInputBackend& input);

protected:
    void Update() override;

private:
    // Each answers when it has something to do, and then says so.
    bool closeAdvert();
    bool answerOffer();
    bool answerScore();
    bool answerResult();
    bool answerTutorial();
    void tap(const Component& control);
    void swipe(Vector2 step);
    static bool Usable(const Button* button);

    Ref<MenuController> _menus;
    Ref<RunView> _runView;
    Ref<ScoreMenu> _scoreMenu;
    Ref<GameOverMenu> _gameOverMenu;
    Ref<HighscoreMenu> _highscoreMenu;
    Ref<Button> _back;
    Ref<Animator> _help;
    ScriptedInputBackend* _input = nullptr;
    // The menu last seen open, whether it was answered, and the real time before which the
    // driver waits.
    const void* _seen = nullptr;
    bool _answered = false;
    double _nextAt = 0;
    // Whether the run on the game over menu was continued once already.
    bool _continued = false;
};

}  // namespace mm::game

/*
 * Plays short input scripts against a small scene and checks when their lines take effect, when a
 * waiting line gives up, and what failure text results. ScriptedScreen builds the scene and adds
 * the player to the engine, then each test steps the clock to a chosen second and reads what the
 * button listeners recorded, the key state, the quit request or the player's failure. Times are
 * seconds on the runner's clock, and a wait pushes the lines after it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputScriptPlayer.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace mm {
namespace {

using test::UiWorld;

// A screen with a dialog's "Accept" button, switched off, and a second "Accept" under a shade
// that covers it; the script is played from the next frame on.
class ScriptedScreen {
public:
    explicit ScriptedScreen(const std::string& script) {
        Canvas& canvas = UiWorld::MakeCanvas();
        // The dialog button spans x from -300 to -100 around the canvas centre, clear of the
        // shade, which spans 0 to 400. The two buttons thus fail for different reasons: one is
        // switched off, the other is covered.
        RectTransform& dialog =
            UiWorld::MakeRect("Dialog", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {300, 300});
        Accept = &AddButton(dialog);
        Accept->SetInteractable(false);
        RectTransform& other =
            UiWorld::MakeRect("Other", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {300, 300});
        Covered = &AddButton(other);
        UiWorld::MakeGraphic("Shade", UiWorld::MakeCanvas("Top", 5), {200, 0}, {400, 400});
        std::istringstream text(script);
        Player = &_world.Runner().GetEngine().AddSystem(std::make_unique<InputScriptPlayer>(
            InputScript::Parse(text, "touches.txt"), _world.Input()));
        // The listeners hold `this`, so a ScriptedScreen must stay where it was built and not be
        // copied or moved.
        Accept->OnClick().AddListener(
            [this] { AcceptedAt = Time::RealtimeSinceStartupAsDouble(); });
        Covered->OnClick().AddListener([this] { CoveredTapped = true; });
    }

    // Steps until `seconds` of the clock have passed.
    void RunTo(double seconds) {
        // `seconds` is a point on the clock and not a duration: RunTo(2.1) after RunTo(2) adds
        // about 0.1 s. The 1e-9 keeps a rounding error just below the target from costing an extra
        // frame.
        while (_world.Runner().Clock().Now() + 1e-9 < seconds) {
            _world.Step();
        }
    }
    void Step() { _world.Step(); }

    Button* Accept = nullptr;
    Button* Covered = nullptr;
    InputScriptPlayer* Player = nullptr;
    std::optional<double> AcceptedAt;
    bool CoveredTapped = false;

private:
    static Button& AddButton(Component& parent) {
        Image& image = UiWorld::MakeGraphic("Accept", parent, {}, {200, 100});
        auto& button = image.GetSceneObject().AddComponent<Button>();
        button.SetTargetGraphic(&image);
        return button;
    }

    // Declared last, so it is destroyed first, while the fields its listeners write to still
    // exist.
    UiWorld _world;
};

TEST(InputScriptPlayerTest, ATapWaitsForTheControlAPlayerCanTapAndTheLinesAfterItWaitToo) {
    ScriptedScreen screen(
        "0.5 tap-on Dialog/Accept 5\n"
        "1.5 key space          # a second after the tap\n");
    screen.RunTo(2);
    EXPECT_FALSE(screen.AcceptedAt) << "not while it cannot be used";
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    // The tap line has waited since 0.5 with 5 s allowed, so it is still pending at 2 and can go
    // through now.
    screen.Accept->SetInteractable(true);
    screen.RunTo(2.1);
    ASSERT_TRUE(screen.AcceptedAt);
    EXPECT_NEAR(*screen.AcceptedAt, 2.0, 0.1);
    bool spaceSeen = false;
    // Checked after every single frame, so a key press reported for one frame is not missed. The
    // limit of 4 ends the loop if the key never comes; it is due near 2.0 + (1.5 - 0.5) = 3.0.
    while (!spaceSeen) {
        screen.Step();
        spaceSeen = Input::GetKeyDown(Key::Space);
        ASSERT_LT(Time::RealtimeSinceStartupAsDouble(), 4);
    }
    EXPECT_NEAR(Time::RealtimeSinceStartupAsDouble(), *screen.AcceptedAt + 1, 0.1);
    EXPECT_FALSE(screen.Player->Failure());
}

// Each fails on its line once its timeout has passed, and not before; the lines after it are
// never played.
TEST(InputScriptPlayerTest, AWaitThatOutlastsItsTimeoutFailsNamingTheLineAndWhatDidNotShow) {
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"# the shade lies over it\n0.2 tap-on Other/Accept 1\n2 quit\n",
         "touches.txt:2: no \"Other/Accept\" could be tapped within 1 s"},
        {"0.2 tap-on Accept 1\n2 quit\n",
         "touches.txt:1: no \"Accept\" could be tapped within 1 s"},
        {"0 wait Shade 0.1\n0.2 wait Dialog/Shade 1\n2 quit\n",
         "touches.txt:2: no \"Dialog/Shade\" was shown within 1 s"},
    };
    for (const auto& c : cases) {
        ScriptedScreen screen(c.script);
        // The wait starts at 0.2 and lasts 1 s, so it must fail at 1.2; the checks at 1.15 and
        // 1.25 bracket that moment.
        screen.RunTo(1.15);
        EXPECT_FALSE(screen.Player->Failure()) << c.script;
        screen.RunTo(1.25);
        EXPECT_EQ(screen.Player->Failure().value_or("none"), c.failure);
        screen.RunTo(3);
        EXPECT_FALSE(Application::IsQuitRequested()) << c.script;
        EXPECT_FALSE(screen.CoveredTapped);
    }
}

TEST(InputScriptPlayerTest, QuitEndsTheGameOnceTheWaitsBeforeItAreOver) {
    // Waiting asks for less than tapping: neither "Accept" button could be tapped here, yet the
    // wait ends at once and leaves the quit at 0.5.
    ScriptedScreen screen("0 wait Accept\n0.5 quit\n");
    screen.RunTo(0.45);
    EXPECT_FALSE(Application::IsQuitRequested());
    screen.RunTo(0.55);
    EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace mm

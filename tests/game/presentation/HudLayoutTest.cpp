#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/NullDisplay.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/render/NullQuadBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/game/presentation/TemplateWorld.h"

namespace mm::game {
namespace {

struct WindowSize {
    int width;
    int height;
};

// The phone sizes the heads-up display must read at, both ways round.
const WindowSize Sizes[] = {{240, 320},  {320, 240},  {540, 960},   {960, 540},
                            {720, 1600}, {1600, 720}, {1080, 1920}, {1920, 1080}};

struct Part {
    std::string name;
    Rect screen;
};

// The run's display as a play scene lays it out: the run view (or the sandbox's display), the
// pop-ups with the combo reward and the game-over flash, and the action bar's back button, on a
// screen of each size.
class HudLayoutTest : public ::testing::TestWithParam<const char*> {
protected:
    HudLayoutTest() {
        runner.GetEngine().AddSystem(
            std::make_unique<InputSystem>(std::make_unique<ScriptedInputBackend>(), display));
        runner.GetEngine().AddSystem(
            std::make_unique<UiSystem>(std::make_unique<NullQuadBackend>()));
    }

    // A root canvas scaled as the play scenes' menus are.
    Transform& MenuCanvas() {
        SceneObject& object = SceneObject::Create("Menus");
        object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>();
        auto& scaler = object.AddComponent<CanvasScaler>();
        scaler.SetReferenceResolution({1080, 1920});
        scaler.SetMatchWidthOrHeight(0.5f);
        return object.GetTransform();
    }

    SceneObject& Add(const char* name, Transform* parent = nullptr) {
        return Instantiate(*world.assets.Get<JsonTemplate>(name), parent);
    }

    static Part PartOf(const SceneObject& root, const std::string& path) {
        const Transform* found = root.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        const auto* rect = found ? found->GetSceneObject().GetComponent<RectTransform>() : nullptr;
        return {path, rect ? rect->ScreenRect() : Rect{}};
    }

    HeadlessRunner runner;
    NullDisplay display{540, 960};
    test::TemplateWorld world{runner};
};

TEST_P(HudLayoutTest, EveryPartIsOnTheScreenAndNoneCoversAnother) {
    // The sandbox's display is a canvas of its own; the run view is a page of the menus' canvas.
    const std::string name = GetParam();
    SceneObject& hud =
        name == "Models/UI/RunHud" ? Add(GetParam()) : Add(GetParam(), &MenuCanvas());
    SceneObject& popUps = Add("Models/UI/PopUps");
    SceneObject& actionBar = Add("Models/UI/ActionBar");
    for (const WindowSize size : Sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        display.Resize(size.width, size.height);
        runner.Step(2);
        const std::vector<Part> parts = {PartOf(hud, "Points"),
                                         PartOf(hud, "Time"),
                                         PartOf(hud, "HitBar"),
                                         PartOf(hud, "HitBar/Icon"),
                                         PartOf(popUps, "CollectIndicator"),
                                         PartOf(actionBar, "ActionBar/Back")};
        const Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
        for (size_t i = 0; i < parts.size(); ++i) {
            const Rect& a = parts[i].screen;
            EXPECT_GT(a.width, 0.0f) << parts[i].name;
            EXPECT_TRUE(a.xMin() >= screen.xMin() && a.xMax() <= screen.xMax() &&
                        a.yMin() >= screen.yMin() && a.yMax() <= screen.yMax())
                << parts[i].name << " leaves the screen";
            for (size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_FALSE(a.Overlaps(parts[j].screen))
                    << parts[i].name << " covers " << parts[j].name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlayScenesAndSandbox, HudLayoutTest,
                         ::testing::Values("Models/UI/RunView", "Models/UI/RunHud"));

}  // namespace
}  // namespace mm::game

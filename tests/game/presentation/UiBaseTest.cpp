/*
 * Checks what a scene controller does on a scene change: which gesture handlers are registered,
 * which interface camera survives and which swipe listener stays. The fixture registers three
 * small scenes whose builders run when they are loaded, and the tests load them one after another.
 * The listeners are reached through shared instances that outlast a scene, so a handler left over
 * from an earlier scene would show up in the counts.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/input/OrientationListener.h"
#include "game/input/PinchListener.h"
#include "game/input/SwipeListener.h"
#include "game/input/UiCamera.h"
#include "game/presentation/UiBase.h"
#include "tests/game/input/DeviceInput.h"

namespace mm::game {
namespace {

// Adds nothing of its own, so the tests see the behaviour of UiBase alone.
class SceneController : public UiBase {};

// Serves both gesture interfaces with one component, so a single object shows whether it was
// registered with both listeners. The callbacks are empty because the tests look only at who is
// registered.
class Handler : public Component, public IPinchHandler, public IOrientationHandler {
public:
    bool IsHit(std::span<const Touch>) override { return true; }
    void OnPinchStart(Vector2, float) override {}
    void OnPinch(Vector2, float, float) override {}
    void OnPinchEnd(Vector2, float, float) override {}
    void OrientationHandler(ScreenOrientation) override {}
};

// Looks at root objects only, so a handler has to be created without a parent to be found. The
// result is null when no root has the name or when that root carries no Handler.
Handler* FindHandler(const std::string& name) {
    for (const SceneObject* root : SceneManager::Current().ActiveScene().GetRootObjects()) {
        if (root->Name() == name) {
            return root->GetComponent<Handler>();
        }
    }
    return nullptr;
}

// Each scene has its controller, a handler of its own (on an inactive object in "B") and a canvas;
// "A" also has the interface camera.
class UiBaseTest : public ::testing::Test {
protected:
    // The scenes are only described here; nothing is created until Load asks for one by name.
    UiBaseTest() {
        SceneManager& scenes = SceneManager::Current();
        scenes.RegisterScene("A", [](Scene&) {
            SceneObject::Create("Controller").AddComponent<SceneController>();
            SceneObject::Create("HandlerA").AddComponent<Handler>();
            SceneObject& camera = SceneObject::Create("UiCamera");
            camera.AddComponent<Camera>();
            camera.AddComponent<UiCamera>();
        });
        scenes.RegisterScene("B", [](Scene&) {
            SceneObject::Create("Controller").AddComponent<SceneController>();
            SceneObject& handler = SceneObject::Create("HandlerB");
            handler.AddComponent<Handler>();
            handler.SetActive(false);
            SceneObject::Create("Canvas").AddComponent<Canvas>();
        });
        // A swipe area of its own, nested as the play scenes hold it.
        scenes.RegisterScene("C", [](Scene&) {
            SceneObject& play = SceneObject::Create("Play");
            play.AddComponent<SceneController>();
            SceneObject::Create("SwipeArea", &play.GetTransform()).AddComponent<SwipeListener>();
        });
    }

    // The load is asynchronous, so two frames are run before a test looks at the new scene.
    void Load(const std::string& name) {
        (void)SceneManager::Current().LoadSceneAsync(name);
        input.Step(2);
    }

    static std::size_t PinchHandlers() { return PinchListener::Instance().Handlers().Count(); }
    // A null handler counts as not registered, so a failed search by name can be passed straight
    // in. Being in just one of the two lists is not enough.
    static bool Registered(const Handler* handler) {
        return handler != nullptr && PinchListener::Instance().Handlers().Contains(*handler) &&
               OrientationListener::Instance().Handlers().Contains(*handler);
    }

    // Its initialiser runs before the constructor's body, so it is already in place when the
    // scenes are registered.
    test::DeviceInput input{1080, 1920};
};

TEST_F(UiBaseTest, EachLoadedSceneBringsItsHandlersAndTheOldOnesGo) {
    // Turned on first, so that the check after the load can tell that the controller turned it
    // off.
    Screen::SetFullScreen(true);
    Load("A");
    EXPECT_FALSE(Screen::FullScreen()) << "a scene controller leaves full screen";
    EXPECT_TRUE(Registered(FindHandler("HandlerA")));
    EXPECT_EQ(PinchHandlers(), 1u);

    Load("B");
    EXPECT_TRUE(Registered(FindHandler("HandlerB"))) << "inactive objects included";
    EXPECT_EQ(PinchHandlers(), 1u) << "the old scene's are gone, and the hooks run once a load";
    EXPECT_NE(UiCamera::Camera(), nullptr) << "the camera of \"A\" was kept across the load";
    for (const SceneObject* root : SceneManager::Current().ActiveScene().GetRootObjects()) {
        // Scene "B" creates its canvas without naming a camera, so a match here means that the
        // load attached the kept one.
        if (const auto* canvas = root->GetComponent<Canvas>()) {
            EXPECT_EQ(canvas->WorldCamera(), UiCamera::Camera());
        }
    }

    // Remembered before "A" is loaded again, because that load creates a second camera object; the
    // same pointer afterwards shows which of the two stayed.
    Camera* kept = UiCamera::Camera();
    Load("A");
    EXPECT_TRUE(Registered(FindHandler("HandlerA")));
    EXPECT_EQ(PinchHandlers(), 1u);
    EXPECT_EQ(UiCamera::Camera(), kept) << "the new copy removed itself and left the camera";
}

// Dropping the handlers of a scene that had no swipe listener makes none, which would outlive
// the scene and push out the next scene's own (with the swipe area it sits on).
TEST_F(UiBaseTest, ASceneKeepsItsOwnSwipeListenerAfterALoad) {
    Load("A");
    Load("C");
    const SceneObject* play = SceneManager::Current().ActiveScene().GetRootObjects().front();
    // If another listener had taken the place, the swipe area would be gone and the count 0. The
    // assertion also guards the GetChild(0) that follows.
    ASSERT_EQ(play->GetTransform().ChildCount(), 1);
    EXPECT_EQ(SwipeListener::Existing(),
              play->GetTransform().GetChild(0).GetSceneObject().GetComponent<SwipeListener>());
}

}  // namespace
}  // namespace mm::game

/*
 * Checks components of which one instance per type is in use, across scene changes. The fixture
 * registers a second scene that brings its own copy of both types, one on a root object and one
 * nested under a canvas. Loading it shows which instance survives in each case.
 */
#include <gtest/gtest.h>

#include "engine/loop/HeadlessRunner.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "game/helpers/SceneSingleton.h"

namespace mm::game {
namespace {

class AudioController : public SceneSingleton<AudioController> {};
class PopUps : public SceneSingleton<PopUps> {};

class SceneSingletonTest : public ::testing::Test {
protected:
    SceneSingletonTest() {
        scenes.RegisterScene("Next", [](Scene&) {
            SceneObject::Create("AudioCopy").AddComponent<AudioController>();
            auto& canvas = SceneObject::Create("Canvas");
            SceneObject::Create("PopUps", &canvas.GetTransform()).AddComponent<PopUps>();
        });
    }

    void Load(const std::string& name) {
        // The operation is kept so that the loop can ask it whether the load is done.
        auto operation = scenes.LoadSceneAsync(name);
        runner.RunUntil([&] { return operation->IsDone(); }, 3);
    }

    HeadlessRunner runner;
    // Refers into the runner's engine, so the runner must be declared before it.
    SceneManager& scenes = runner.GetEngine().Scenes();
};

TEST_F(SceneSingletonTest, InstanceMakesOneOnANewRootNamedAfterTheType) {
    AudioController& made = AudioController::Instance();
    EXPECT_EQ(made.GetSceneObject().Name(), "AudioController");
    EXPECT_EQ(&AudioController::Instance(), &made);
    EXPECT_EQ(made.GetSceneObject().GetScene(), &scenes.PersistentScene());
}

TEST_F(SceneSingletonTest, ACopyInALaterSceneDestroysItselfWhileTheFirstLives) {
    auto& first = SceneObject::Create("Audio").AddComponent<AudioController>();
    Load("Next");
    // One more frame lets the copy's destruction take effect before the roots are counted.
    runner.Step();
    EXPECT_EQ(&AudioController::Instance(), &first);
    EXPECT_EQ(scenes.ActiveScene().GetRootObjects().size(), 1u);  // only the canvas is left
}

TEST_F(SceneSingletonTest, NestedInstanceEndsWithItsSceneAndTheNextCopyTakesOver) {
    auto& canvas = SceneObject::Create("Canvas");
    auto& first = SceneObject::Create("PopUps", &canvas.GetTransform()).AddComponent<PopUps>();
    EXPECT_EQ(&PopUps::Instance(), &first);
    // A Ref can be asked whether its object still exists; the plain reference must not be used
    // after the load.
    Ref<PopUps> firstRef(first);
    Load("Next");
    EXPECT_FALSE(firstRef);
    PopUps& second = PopUps::Instance();
    // The canvas as parent shows that this is the scene's own copy, since one made by Instance
    // would sit on a new root.
    EXPECT_EQ(second.GetSceneObject().Parent()->Name(), "Canvas");
}

}  // namespace
}  // namespace mm::game

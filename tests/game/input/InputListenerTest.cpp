/*
 * Checks how InputListener picks the input implementation it forwards to, and how its key switch
 * behaves. Tests build scene objects carrying a stub, call ScanForControls() on the active scene
 * and then ask the static getters, which throw while there is no implementation to ask. Both the
 * chosen implementation and the key switch are static state, so the last test runs two engines in
 * turn to show that neither survives its engine.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/input/InputListener.h"

namespace mm::game {
namespace {

// One number drives both answers: a positive value also means a jump, so a test can recognise by
// the result which instance was asked.
class FixedInput : public Component, public IInputImplementator {
public:
    float Horizontal = 0;
    float GetHorizontal() override { return Horizontal; }
    bool GetJump() override { return Horizontal > 0; }
};

class InputListenerTest : public ::testing::Test {
protected:
    InputListenerTest() {
        Log::SetConsoleEnabled(false);
        _logId = Log::OnMessageReceived().AddListener(
            [this](const std::string& message, const std::string&, LogKind) {
                messages.push_back(message);
            });
    }
    ~InputListenerTest() override {
        Log::OnMessageReceived().RemoveListener(_logId);
        Log::SetConsoleEnabled(true);
    }

    // A null parent makes a root object.
    FixedInput& Make(const std::string& name, float horizontal, Transform* parent = nullptr) {
        auto& input = SceneObject::Create(name, parent).AddComponent<FixedInput>();
        input.Horizontal = horizontal;
        return input;
    }

    HeadlessRunner runner;
    std::vector<std::string> messages;

private:
    ListenerId _logId;
};

// The inactive object comes first and is passed over; "Root" has no implementation, but its child
// is found before the later root "Second". Both wrong candidates carry -1, so the result 1 can
// come from "Child" alone.
TEST_F(InputListenerTest, TakesTheFirstActiveImplementationOfTheScene) {
    auto& hidden = Make("Hidden", -1);
    hidden.GetSceneObject().SetActive(false);
    auto& root = SceneObject::Create("Root");
    Make("Child", 1, &root.GetTransform());
    Make("Second", -1);

    InputListener::ScanForControls(SceneManager::Current().ActiveScene());
    EXPECT_EQ(InputListener::GetHorizontal(), 1);
    EXPECT_TRUE(InputListener::GetJump());
    ASSERT_FALSE(messages.empty());
    // rfind with position 0 matches at the very start or not at all, which makes it a prefix test;
    // the next line checks the ending, leaving the measured time open.
    EXPECT_EQ(messages.back().rfind("ScanForControls: ", 0), 0u) << messages.back();
    EXPECT_EQ(messages.back().substr(messages.back().size() - 3), " ms");
}

// Covers three ways to have none: no scan yet, a scan that found nothing, and an implementation
// destroyed after it was found.
TEST_F(InputListenerTest, AskingWithoutAnImplementationIsAnError) {
    EXPECT_THROW(InputListener::GetHorizontal(), std::logic_error);
    InputListener::ScanForControls(SceneManager::Current().ActiveScene());
    EXPECT_THROW(InputListener::GetJump(), std::logic_error);

    auto& input = Make("Input", 1);
    InputListener::ScanForControls(SceneManager::Current().ActiveScene());
    Object::Destroy(&input.GetSceneObject());
    // Lets the destruction take effect before the listener is asked again.
    runner.Step();
    EXPECT_THROW(InputListener::GetHorizontal(), std::logic_error);
}

TEST_F(InputListenerTest, KeysSwitchOnlyWhereThereIsAKeyboard) {
    EXPECT_FALSE(InputListener::KeysEnabled());
    InputListener::EnableKeys();
    // Compared with the constant, not with true, so the test holds on builds with and without
    // keyboard steering.
    EXPECT_EQ(InputListener::KeysEnabled(), InputListener::HasKeyboardSteering);
    InputListener::DisableKeys();
    EXPECT_FALSE(InputListener::KeysEnabled());
}

// Uses no fixture, since its runner would stay alive through the whole test; the inner scope ends
// the first engine before the second begins.
TEST(InputListenerEngineTest, TheImplementationAndTheKeysEndWithTheEngine) {
    {
        HeadlessRunner first;
        SceneObject::Create("Input").AddComponent<FixedInput>();
        InputListener::ScanForControls(SceneManager::Current().ActiveScene());
        InputListener::EnableKeys();
    }
    EXPECT_FALSE(InputListener::KeysEnabled());
    HeadlessRunner second;
    EXPECT_FALSE(InputListener::KeysEnabled());
    EXPECT_THROW(InputListener::GetHorizontal(), std::logic_error);
}

}  // namespace
}  // namespace mm::game

/*
 * Asks questions of the message dialog built from the real pop-ups template and checks its
 * buttons, actions and size. Ask sends content through PopUps::ShowMessage and runs frames until
 * the dialog reads as shown; Click then hands the chosen button a pointer event directly. The
 * actions made by Answer append to the shared answers vector, so its contents tell which actions
 * ran and in what order. A question has to be shown before its button is clicked, because Click
 * expects the button to be interactable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/popups/PopUps.h"
#include "tests/game/presentation/TemplateWorld.h"

namespace mm::game {
namespace {

// The message dialog of the pop-ups template.
class MessageTest : public ::testing::Test {
protected:
    MessageTest() : popUps(world.Make("Models/UI/PopUps")) {}

    // The path starts below the template's root and must exist there, since the result of Find is
    // dereferenced unchecked.
    Transform& Part(const char* path) const { return *popUps.GetTransform().Find(path); }
    Button& ButtonAt(const char* path) const {
        return *Part(path).GetSceneObject().GetComponent<Button>();
    }
    std::string Caption(const char* path) const {
        return Part(path).GetSceneObject().GetComponentInChildren<Text>()->GetText();
    }
    bool Visible(const char* path) const { return Part(path).GetSceneObject().ActiveSelf(); }
    float BodyHeight() const {
        return Part("Message/Body").GetSceneObject().GetComponent<RectTransform>()->Size().y;
    }

    // Asks and waits until the dialog is in.
    Message& Ask(Message::MessageContent content) {
        // The content is moved into the request, so a caller that needs any of it afterwards has
        // to copy it first.
        Message* dialog = PopUps::ShowMessage(std::move(content));
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(world.runner.RunUntil([dialog] { return dialog->IsShown(); }, 120));
        return *dialog;
    }

    // A click as a player makes it, on a button that must be interactable.
    void Click(const char* path) {
        Button& button = ButtonAt(path);
        EXPECT_TRUE(button.IsInteractable()) << path;
        PointerEventData data;
        button.OnPointerClick(data);
    }

    // The action keeps its own copy of the record because it runs long after the arguments are
    // gone, and it writes through this, so it must not run after the fixture is destroyed.
    Message::MessageContent::ButtonContent Answer(const std::string& caption,
                                                  const std::string& record) {
        return {caption, [this, record] { answers.push_back(record); }};
    }

    // Members are initialised in this order: world needs runner, and popUps needs world.
    HeadlessRunner runner;
    test::TemplateWorld world{runner};
    SceneObject& popUps;
    std::vector<std::string> answers;
};

TEST_F(MessageTest, AReusedDialogOffersOnlyTheCurrentQuestionsButtonsAndActions) {
    Message& dialog = Ask({"Return to home menu?", Answer("YES", "1 yes"), Answer("NO", "1 no")});
    EXPECT_EQ(Caption("Message/Body"), "Return to home menu?");
    Click("Message/Body/Buttons/Left");
    // Without this wait the next Ask could return at once, because the dialog would still read as
    // shown from the previous question.
    EXPECT_TRUE(world.runner.RunUntil([&] { return !dialog.IsShown(); }, 120));

    struct Question {
        Message::MessageContent content;
        bool leftShown, rightShown;
        const char* clicked;
        // The whole record expected so far, not just this question's entry. A first action left
        // behind on the left button would give "1 yes" twice before "2 ok".
        std::vector<std::string> answers;
    };
    std::vector<Question> questions;
    questions.push_back({{"Only one way", Answer("OK", "2 ok"), std::nullopt},
                         true,
                         false,
                         "Left",
                         {"1 yes", "2 ok"}});
    questions.push_back({{"Both again", Answer("YES", "3 yes"), Answer("NO", "3 no")},
                         true,
                         true,
                         "Right",
                         {"1 yes", "2 ok", "3 no"}});
    // A caption of one space still shows its button, while an empty caption hides it even though
    // an action comes with it.
    questions.push_back({{"Blank and empty", Answer(" ", "4 blank"), Answer("", "4 empty")},
                         true,
                         false,
                         "Left",
                         {"1 yes", "2 ok", "3 no", "4 blank"}});
    for (Question& q : questions) {
        SCOPED_TRACE(q.content.Message);
        // Taken before the content is moved away in the call to Ask.
        const std::string caption =
            q.content.ButtonLeft ? q.content.ButtonLeft->first : std::string();
        Ask(std::move(q.content));
        EXPECT_EQ(Visible("Message/Body/Buttons/Left"), q.leftShown);
        EXPECT_EQ(Visible("Message/Body/Buttons/Right"), q.rightShown);
        EXPECT_EQ(Caption("Message/Body/Buttons/Left"), caption);
        Click((std::string("Message/Body/Buttons/") + q.clicked).c_str());
        EXPECT_EQ(answers, q.answers);
        EXPECT_TRUE(world.runner.RunUntil([&] { return !dialog.IsShown(); }, 120));
    }
}

TEST_F(MessageTest, TheCallersActionRunsBeforeTheDialogStartsClosing) {
    // Thirty seconds keep the notification in its slot for as long as the dialog needs to open, so
    // the two can be seen together.
    PopUps::ShowLoading("Loading...", 30.0f);
    world.runner.Step();
    Notification* loading = PopUps::Showing();
    ASSERT_NE(loading, nullptr);

    bool yes = false;
    bool shownWhenAnswered = false;
    // The action captures this pointer by reference and reads it only when clicked, by which time
    // Ask has returned and set it.
    Message* dialog = nullptr;
    dialog = &Ask({"Return to home menu?",
                   Message::MessageContent::ButtonContent{"YES",
                                                          [&] {
                                                              yes = true;
                                                              shownWhenAnswered = dialog->IsShown();
                                                          }},
                   Answer("NO", "no")});
    EXPECT_EQ(PopUps::Showing(), loading) << "the dialog opens beside the notification";
    Click("Message/Body/Buttons/Left");
    EXPECT_TRUE(yes);
    EXPECT_TRUE(shownWhenAnswered);
    EXPECT_TRUE(world.runner.RunUntil([&] { return !dialog->IsShown(); }, 120));
    EXPECT_TRUE(answers.empty());
}

TEST_F(MessageTest, ALongBodyGrowsTheFrameInItsFirstVisibleFrame) {
    Message& dialog = Ask({"Return to home menu?", Answer("YES", "yes"), Answer("NO", "no")});
    const float shortHeight = BodyHeight();
    Click("Message/Body/Buttons/Right");
    // Zero alpha, not just the end of the shown state, is awaited so that the next frame with any
    // alpha is truly the first visible one.
    ASSERT_TRUE(world.runner.RunUntil(
        [this] {
            return Part("Message").GetSceneObject().GetComponent<CanvasGroup>()->Alpha() == 0;
        },
        120));

    // Eight copies of a 58-character sentence make 464 characters, enough to wrap over several
    // more lines than the short question.
    std::string longBody;
    for (int line = 0; line < 8; ++line) {
        longBody += "Withdrawing your consent stops the adverts fitted to you. ";
    }
    // Ask would run on until the dialog is fully shown and miss the first frame, so the request is
    // made directly.
    PopUps::ShowMessage({longBody, Answer("YES", "yes"), Answer("NO", "no")});
    world.runner.Step();
    EXPECT_GT(Part("Message").GetSceneObject().GetComponent<CanvasGroup>()->Alpha(), 0);
    const float firstFrameHeight = BodyHeight();
    EXPECT_GT(firstFrameHeight, shortHeight + 200);
    EXPECT_TRUE(world.runner.RunUntil([&] { return dialog.IsShown(); }, 120));
    EXPECT_FLOAT_EQ(BodyHeight(), firstFrameHeight) << "no later frame changes it";
}

}  // namespace
}  // namespace mm::game

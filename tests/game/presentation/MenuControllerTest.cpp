/*
 * Checks the order in which MenuController raises its event and prepares, closes and opens menus,
 * stepping a headless engine frame by frame. The test menus and a listener of the fixture write
 * each step to one shared journal, which the tests compare with the expected sequence. Changes are
 * frame tasks: Run starts one on the controller and steps until RunToEnd has set a flag. Most
 * tests call ShowHome first, which activates the home menu and empties the journal, so that only
 * the change under test is left in it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/assets/TemplateReader.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiRegistration.h"
#include "game/presentation/ISnapMenu.h"
#include "game/presentation/MenuController.h"
#include "game/presentation/PresentationRegistration.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/support/SourceTree.h"

namespace mm::game {
namespace {

// Shared by all menus and tests, so the fixture's constructor has to empty it before the menus are
// built.
std::vector<std::string> s_journal;

// A real Menu that also keeps the journal. Open and Close record before they call the base class,
// so an entry marks the start of the change and not the end of its animation.
class TestMenu : public Menu {
public:
    FrameTask Prepare() override { return Preparing(Ref<TestMenu>(this)); }
    // A menu opened while another is still interactable says so.
    void Open(bool animate) override {
        // If Home were still interactable, the entry would read "open Levels over Home" and fail
        // the tests that expect a plain "open Levels".
        std::string over;
        for (const TestMenu* other :
             GetTransform().Parent()->GetSceneObject().GetComponentsInChildren<TestMenu>()) {
            if (other != this && other->IsInteractable()) {
                over += " over " + other->Name();
            }
        }
        Record("open", over);
        Menu::Open(animate);
    }
    void Close(bool animate) override {
        Record("close");
        Menu::Close(animate);
    }

    MenuController* Controller() const { return _controller.Get(); }
    void Record(const std::string& what, const std::string& more = "") const {
        s_journal.push_back(what + " " + Name() + more);
    }

    int PrepareFrames = 0;
    bool DeactivateWhenPrepared = false;

private:
    // A static coroutine with a Ref as its parameter: what it holds across the frames it waits is
    // that Ref, not a bare `this`.
    static FrameTask Preparing(Ref<TestMenu> menu) {
        menu->Record("prepare");
        for (int i = 0; i < menu->PrepareFrames; ++i) {
            co_await WaitForNextFrame{};
        }
        // Comes after the last wait, so the menu is active when the change begins and inactive
        // when the controller goes on after the preparation.
        if (menu->DeactivateWhenPrepared) {
            menu->GetSceneObject().SetActive(false);
        }
    }
};

// A menu that is also an ISnapMenu gives each Prepare its own body through an intermediate class.
class SnapPreparation : public ISnapMenu {
public:
    // SnapMenu inherits two Prepare() functions with the same signature, and a Prepare written
    // there would override both. This one forwards to a function of another name, so TestMenu's
    // keeps its own body.
    FrameTask Prepare() final { return PrepareSnap(); }

protected:
    virtual FrameTask PrepareSnap() = 0;
};

class SnapMenu : public TestMenu, public SnapPreparation {
protected:
    FrameTask PrepareSnap() override {
        Record("prepare-snap");
        return {};
    }
};

// Meant for the controller's Prepare. A menu that is no ISnapMenu gets an empty task, so its
// default preparation is not run instead.
FrameTask PrepareForSnap(IPreparable& menu) {
    auto* snap = dynamic_cast<ISnapMenu*>(&menu);
    return snap != nullptr ? snap->Prepare() : FrameTask();
}

// An exception out of the awaited task skips the assignment, so the flag stays false for a task
// that failed as well as for one still running.
FrameTask RunToEnd(FrameTask task, bool* ended) {
    co_await task;
    *ended = true;
}

constexpr const char* MenusTemplate = R"({
  "name": "Menus",
  "components": [{"type": "MenuController", "First": "Home", "Menus": ["Home", "Levels", "Privacy"]}],
  "children": [
    {"name": "Home", "template": "Models/UI/Page", "components": [{"type": "TestMenu", "Title": "Start"}]},
    {"name": "Levels", "template": "Models/UI/Page", "components": [{"type": "TestMenu"}]},
    {"name": "Privacy", "template": "Models/UI/Page", "components": [{"type": "SnapMenu"}]}
  ]
})";

// The menus are built on the game's page template, so its "Open" and "Close" time the changes.
class MenuControllerTest : public ::testing::Test {
protected:
    MenuControllerTest() {
        s_journal.clear();
        RegisterAnimationComponents(registry);
        RegisterUiComponents(registry);
        RegisterPresentationComponents(registry);
        // "Page" must be registered before this. The test menus take over its settings, which is
        // how the template can give Home a "Title".
        registry.Add<TestMenu>("TestMenu").Extends(registry.Get("Page"));
        registry.Add<SnapMenu>("SnapMenu").Extends(registry.Get("Page"));
        RegisterAnimationAssets(assets);
        RegisterUiAssets(assets);
        JsonTemplate::RegisterLoader(assets, registry);
        runner.GetEngine().AddSystem(std::make_unique<AnimationSystem>(&registry));
        // Read only after the components and the asset loaders are registered, since the children
        // refer to the template "Models/UI/Page".
        const JsonTemplate menus(
            "Menus", TemplateReader(registry, assets)
                         .ReadTree(nlohmann::json::parse(MenusTemplate), "Menus.json", "Menus"));
        SceneObject& root = Instantiate(menus);
        controller = root.GetComponent<MenuController>();
        home = Menu("Home");
        levels = Menu("Levels");
        privacy = Menu("Privacy");
        // On the first activation there is no previous menu, and the entry reads "event Home from
        // nothing".
        controller->OnChange.AddListener([](MenuController::MenuChangeEventArgs& args) {
            s_journal.push_back("event " + Named(args.Next) + " from " + Named(args.Previous));
        });
    }

    TestMenu* Menu(const char* name) const {
        return controller->GetTransform().Find(name)->GetSceneObject().GetComponent<TestMenu>();
    }
    // The fixture's function Menu() hides the class of that name, hence game::Menu.
    static std::string Named(const game::Menu* menu) { return menu ? menu->Name() : "nothing"; }

    // Runs the task on the controller; answers whether it ended within `frames`.
    bool Run(FrameTask task, int frames = 120) {
        bool ended = false;
        controller->StartFrameTask(RunToEnd(std::move(task), &ended));
        // A task that ends while it is being started is answered without stepping a frame. Tests
        // pass 0 or 1 as `frames` to demand such a prompt end.
        return ended || runner.RunUntil([&] { return ended; }, frames);
    }
    void ShowHome() {
        ASSERT_TRUE(Run(controller->Activate(nullptr)));
        s_journal.clear();
    }

    // Declared before the runner and therefore destroyed after it, because the animation system in
    // the runner's engine was given a pointer to the registry.
    ComponentRegistry registry;
    AssetStore assets{test::AssetsFolder()};
    HeadlessRunner runner;
    MenuController* controller = nullptr;
    TestMenu* home = nullptr;
    TestMenu* levels = nullptr;
    TestMenu* privacy = nullptr;
};

TEST_F(MenuControllerTest, TheSceneGivesTheMenusTheirControllerAndSettings) {
    EXPECT_EQ(home->Controller(), controller);
    EXPECT_EQ(privacy->Controller(), controller);
    EXPECT_EQ(home->Title(), "Start");
    EXPECT_EQ(controller->Current(), home) << "First until something is made current";
}

TEST_F(MenuControllerTest, ActivatingShowsFirstAndEndsWhenItIsInteractable) {
    EXPECT_FALSE(home->IsInteractable());
    bool ended = false;
    controller->StartFrameTask(RunToEnd(controller->Activate(nullptr), &ended));
    // "open Home" is already in the journal by now, as it is written when the opening starts; only
    // the flag tells that the page has finished.
    runner.Step(5);
    EXPECT_FALSE(ended) << "the page is still opening";
    EXPECT_TRUE(runner.RunUntil([&] { return ended; }, 60));
    EXPECT_TRUE(home->IsInteractable());
    EXPECT_EQ(s_journal,
              (std::vector<std::string>{"event Home from nothing", "prepare Home", "open Home"}));
}

TEST_F(MenuControllerTest, AChangeRaisesTheEventPreparesClosesThenOpens) {
    ShowHome();
    levels->PrepareFrames = 3;
    controller->OnChange.AddListener([&](MenuController::MenuChangeEventArgs&) {
        EXPECT_TRUE(home->IsInteractable()) << "the listener runs with the old menu shown";
    });
    ASSERT_TRUE(Run(controller->WaitOnChange(levels)));
    EXPECT_EQ(s_journal, (std::vector<std::string>{"event Levels from Home", "prepare Levels",
                                                   "close Home", "open Levels"}))
        << "the next menu opens once the current one is no longer interactable";
    EXPECT_TRUE(levels->IsInteractable());
    EXPECT_EQ(controller->Current(), levels);
}

TEST_F(MenuControllerTest, ChangeToTheCurrentMenuDoesNothing) {
    ShowHome();
    controller->Change(home);
    runner.Step(30);
    EXPECT_TRUE(s_journal.empty());

    controller->Change(levels);
    runner.RunUntil([&] { return levels->IsInteractable(); }, 60);
    EXPECT_EQ(controller->Current(), levels);
}

// Change leaves the current menu alone, but WaitOnChange takes it through the whole sequence, with
// Home as both the next and the previous menu.
TEST_F(MenuControllerTest, WaitOnChangeToTheCurrentMenuClosesAndOpensItAgain) {
    ShowHome();
    ASSERT_TRUE(Run(controller->WaitOnChange(home)));
    EXPECT_EQ(s_journal, (std::vector<std::string>{"event Home from Home", "prepare Home",
                                                   "close Home", "open Home"}));
    EXPECT_TRUE(home->IsInteractable());
}

TEST_F(MenuControllerTest, ACancelledChangeLeavesEverythingAsItWas) {
    ShowHome();
    controller->OnChange.AddListener(
        [](MenuController::MenuChangeEventArgs& args) { args.Cancel = true; });
    // One frame is enough, since a cancelled change neither prepares nor closes anything. The 30
    // frames further down would bring out a change that came late.
    ASSERT_TRUE(Run(controller->WaitOnChange(levels), 1));
    EXPECT_EQ(s_journal, std::vector<std::string>{"event Levels from Home"});
    EXPECT_EQ(controller->Current(), home);
    runner.Step(30);
    EXPECT_TRUE(home->IsInteractable());
}

TEST_F(MenuControllerTest, APreparationOfNothingTakesOneFrame) {
    ShowHome();
    std::uint64_t raised = 0;
    controller->OnChange.AddListener(
        [&](MenuController::MenuChangeEventArgs&) { raised = Time::FrameCount(); });
    controller->Prepare = [](IPreparable&) { return FrameTask(); };
    bool ended = false;
    controller->StartFrameTask(RunToEnd(controller->WaitOnChange(levels), &ended));
    // Starting the task runs it up to its first wait, so the event is raised before any frame has
    // been stepped. If that was in frame 40, "close Home" follows in frame 41.
    EXPECT_EQ(s_journal, std::vector<std::string>{"event Levels from Home"});
    runner.Step();
    EXPECT_EQ(Time::FrameCount(), raised + 1);
    EXPECT_EQ(s_journal.back(), "close Home") << "no preparation of the menu's own";
    EXPECT_TRUE(runner.RunUntil([&] { return ended; }, 60));
}

TEST_F(MenuControllerTest, ThePreparationInForceChoosesTheMenusVariant) {
    ShowHome();
    controller->Prepare = &PrepareForSnap;
    ASSERT_TRUE(Run(controller->WaitOnChange(privacy)));
    // Entry 0 is the event, so entry 1 names the preparation that ran. The journal is emptied
    // before the second change to keep that index valid.
    EXPECT_EQ(s_journal[1], "prepare-snap Privacy");

    controller->Prepare = nullptr;
    s_journal.clear();
    ASSERT_TRUE(Run(controller->WaitOnChange(levels)));
    EXPECT_EQ(s_journal[1], "prepare Levels") << "nothing set: the default preparation";
}

TEST_F(MenuControllerTest, AMenuThatIsInactiveAfterItsPreparationIsNotShown) {
    ShowHome();
    levels->DeactivateWhenPrepared = true;
    ASSERT_TRUE(Run(controller->WaitOnChange(levels)));
    // No "close Home" here: the controller looks at the menu after the preparation and before it
    // closes the current one, so the player keeps a usable menu.
    EXPECT_EQ(s_journal, (std::vector<std::string>{"event Levels from Home", "prepare Levels"}));
    EXPECT_EQ(controller->Current(), home);
    EXPECT_TRUE(home->IsInteractable());
}

TEST_F(MenuControllerTest, MissingMenusAreProgrammersMistakes) {
    try {
        controller->Change(nullptr);
        FAIL() << "Change(nothing) must throw";
    } catch (const ArgumentMissingError& e) {
        EXPECT_EQ(e.ArgumentName(), "next");
    }
    // Home was not activated in this test, so without First there is nothing that Current could
    // answer.
    controller->First = nullptr;
    const test::LogRecorder log;
    // Change throws straight to its caller, but an error inside a frame task ends up in the log,
    // and Run answers false because the flag was not set.
    EXPECT_TRUE(Run(controller->Activate(nullptr), 1) == false);
    EXPECT_TRUE(log.Contains(LogKind::Exception, "\"Current\""));
    EXPECT_TRUE(s_journal.empty());
}

TEST_F(MenuControllerTest, ThePlainPageControllerChangesAtOnce) {
    auto& pages = SceneObject::Create("Pages").AddComponent<PageController<Page>>();
    // Borrows the fixture's menus while the fixture's controller stays unactivated. The journal
    // therefore holds only "open" and "close" entries: this controller raises no event the fixture
    // listens to and prepares nothing.
    pages.First = home;
    ASSERT_TRUE(Run(pages.Activate(nullptr), 0)) << "one step";
    EXPECT_EQ(s_journal, std::vector<std::string>{"open Home"});
    pages.Change(home);
    levels->GetSceneObject().SetActive(false);
    pages.Change(levels);
    EXPECT_EQ(pages.Current(), home) << "an inactive page is not changed to";
    levels->GetSceneObject().SetActive(true);
    pages.Change(levels);
    // The change to the current page left no entry, and neither did the one to the inactive page.
    // The missing " over Home" shows that a page stops being interactable as soon as its closing
    // starts.
    EXPECT_EQ(s_journal, (std::vector<std::string>{"open Home", "close Home", "open Levels"}));
    EXPECT_EQ(pages.Current(), levels);
    EXPECT_THROW(pages.Change(nullptr), ArgumentMissingError);
}

}  // namespace
}  // namespace mm::game

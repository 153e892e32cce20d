/*
 * Runs whole levels of the run controller on a small labyrinth and checks what the player would
 * notice: clock, score, sounds, camera, hits and the ways a run ends. The fixture builds one scene
 * and a story of two milestones; StartLevel lays the boxes, and the tests then report coins,
 * contacts and entered boxes straight to the collision visitor of a box. Time advances only
 * through the runner, fifty steps to a second. Results are read from the controller's events, the
 * audio sources and the scene objects, so listeners have to be added before the start whose events
 * they record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/JsonTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/application/ILevelPreset.h"
#include "game/application/IStagePreset.h"
#include "game/application/IStoryPreset.h"
#include "game/application/Milestone.h"
#include "game/audio/AudioController.h"
#include "game/helpers/ActionTimer.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/labyrinth/LabyrinthBuilder.h"
#include "game/labyrinth/TemplateStore.h"
#include "game/presentation/popups/PopUps.h"
#include "game/run/CoinMultiplier.h"
#include "game/run/CoinSlowMotion.h"
#include "game/run/DizzyFall.h"
#include "game/run/MouseTrapHammerBehavior.h"
#include "game/run/Player.h"
#include "game/run/RunCamera.h"
#include "game/run/RunController.h"
#include "game/run/RunProgress.h"
#include "game/run/StageBackdrop.h"
#include "game/run/Stone.h"
#include "tests/game/run/MouseRig.h"
#include "tests/support/LabyrinthTemplates.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm::game {
namespace {

// A stage of one level whose milestones are given by the test.
class TestStory final : public IStoryPreset, public IStagePreset, public ILevelPreset {
public:
    // Milestones() hands out a span over this vector, so changing its size while a level uses that
    // span would leave it dangling.
    std::vector<std::shared_ptr<const Milestone>> Stones;
    // Has to be set before StartLevel for a test that wants another clock than 30 seconds.
    int Time = 30;

    const std::string& Name() const override { return _name; }
    const IStoryPreset& Story() const override { return *this; }
    const IStagePreset& Stage() const override { return *this; }
    int TargetScore() const override { return 100; }
    int TargetTime() const override { return Time; }
    std::span<const std::shared_ptr<const Milestone>> Milestones() const override { return Stones; }

protected:
    std::span<const IStage* const> GetStages() const override { return _stages; }
    std::span<const IStagePreset* const> GetStagePresets() const override { return _stagePresets; }
    std::span<const ILevel* const> GetLevels() const override { return _levels; }
    std::span<const ILevelPreset* const> GetLevelPresets() const override { return _levelPresets; }

private:
    std::string _name = "Forrest";
    // These one-element arrays point back at the object itself, which lets one object serve as
    // story, stage and level. A copy would still point at the original, so the fixture holds the
    // story as a member and passes it by reference.
    const IStage* _stages[1] = {this};
    const IStagePreset* _stagePresets[1] = {this};
    const ILevel* _levels[1] = {this};
    const ILevelPreset* _levelPresets[1] = {this};
};

// A run scene without physics (the test hands the mouse's contacts to the visitor): the
// controller above the mouse and the camera, the audio controller, boxes 10 long of four
// containers, stones, cheese and groups of three coins, a "Container" template 1 long.
class RunControllerTest : public ::testing::Test, protected test::MouseRig {
protected:
    // The services, audio, loaders and the Container file are set up before the scene is built.
    // The Run tree is then assembled while its root is inactive and activated in one go, so the
    // mouse and the camera are already beneath the controller when it becomes active; the player
    // is fetched only after that.
    RunControllerTest() : MouseRig(false) {
        PlatformOptions options;
        options.dataDirectory = directory.Path() / "data";
        options.deviceId = "device";
        PlatformServices::Install(PlatformServices::CreateDesktop(options));
        MakeAudio();
        RegisterRenderAssets(assets);
        JsonTemplate::RegisterLoader(assets, templates.Registry());
        // Ends up as Models/LabyrinthObjects/Container.json below the temporary directory, which
        // is the root of the asset store.
        Write(
            "Models/LabyrinthObjects",
            {{"name", "Container"},
             {"components", {{{"type", "MeshFilter"}, {"mesh", "Box"}}, {{"type", "Container"}}}}});
        TemplateStore::UseResources(&resources);

        auto& root = SceneObject::Create("Run");
        root.SetActive(false);
        MakeMouse(&root.GetTransform());
        auto& view = SceneObject::Create("Camera", &root.GetTransform());
        view.GetTransform().SetPosition({0, 2, 3});
        view.AddComponent<Camera>().SetFieldOfView(65);
        view.AddComponent<RunCamera>();
        controller = &root.AddComponent<RunController>();
        root.SetActive(true);
        mouse = &controller->GetPlayer();

        // The first milestone runs at 2.5 and the second at 3, so the mouse's speed tells a test
        // which one is in force.
        story.Stones = {Stage("M0", 2.5f, 200), Stage("M1", 3.0f, 400)};
    }
    ~RunControllerTest() override { PlatformServices::Uninstall(); }

    // The sources get their clips before the AudioController joins the same object.
    void MakeAudio() {
        auto& object = SceneObject::Create("Audio");
        for (const char* name : {"whoop", "crowd", "slam", "birds", "FunkyKitchen"}) {
            object.AddComponent<AudioSource>().SetClip(
                std::make_shared<AudioClip>(name, 1, 8000, std::vector<std::int16_t>(8000, 1000)));
        }
        audio = &object.AddComponent<AudioController>();
    }

    // The scene's pop-up manager with the indicator of the combo reward; its text.
    static const Text& MakeCollectIndicator() {
        auto& popUps = SceneObject::Create("PopUps");
        auto object = SceneObject::CreateDetached("CollectIndicator");
        auto& particle = object->AddComponent<ParticleSystem>();
        particle.SetPlayOnAwake(false);
        particle.SetStartLifetime(0.5f);
        auto& text = SceneObject::Create("Indicator", &object->GetTransform()).AddComponent<Text>();
        object->AddComponent<CollectIndicator>().Indicator = &text;
        popUps.AddChild(std::move(object));
        popUps.AddComponent<PopUps>();
        return text;
    }

    // The file is named after the tree's "name", and a tree without that key throws. The stream is
    // a temporary that closes at the end of its statement, so the file is complete on return.
    void Write(const std::string& folder, const nlohmann::json& tree) {
        const auto path =
            directory.Path() / folder / (tree.at("name").get<std::string>() + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << tree.dump();
    }

    // All milestones share the same box, stone, cheese and group templates; only name, speed and
    // distance tell them apart.
    std::shared_ptr<const Milestone> Stage(const std::string& name, float speed, int distance) {
        auto milestone = std::make_shared<Milestone>();
        milestone->Name = name;
        milestone->Speed = speed;
        milestone->Distance = distance;
        milestone->Properties = "L_11";
        milestone->Builder = {{{box, 1}}};
        milestone->Factory = {{{stone, 1}}, {{cheese, 1}}, {{group, 1}}};
        return milestone;
    }

    // A snapshot in the builder's order, with the start box first after a start. Fetch it again
    // after boxes may have been added, since the raw pointers own nothing and the list does not
    // grow with the labyrinth.
    std::vector<LabyrinthBox*> Boxes() const {
        std::vector<LabyrinthBox*> boxes;
        for (const auto& ref : controller->Builder().LabyrinthBoxes()) {
            boxes.push_back(ref.Get());
        }
        return boxes;
    }
    std::vector<PathObject*> PathObjects() const {
        std::vector<PathObject*> all;
        for (LabyrinthBox* b : Boxes()) {
            for (PathObject* p : b->GetPathObjects()) {
                all.push_back(p);
            }
        }
        return all;
    }
    // The labyrinth's coins in running order (world z descending).
    std::vector<CoinBehavior*> Coins() const {
        std::vector<CoinBehavior*> coins;
        for (LabyrinthBox* b : Boxes()) {
            for (CoinBehavior* c : b->GetComponentsInPathObjects<CoinBehavior>(false)) {
                coins.push_back(c);
            }
        }
        // The mouse runs towards -z, so a greater z is reached earlier. The stable sort leaves
        // coins at the same z in the order of their boxes.
        std::stable_sort(coins.begin(), coins.end(), [](CoinBehavior* a, CoinBehavior* b) {
            return a->GetTransform().Position().z > b->GetTransform().Position().z;
        });
        return coins;
    }
    // Takes the visitor from the first box, so a level must have been started before TakeCoin or
    // Touch is used; with no boxes, front() would be undefined.
    ICollisionVisitor& Visitor() const { return *Boxes().front()->CollisionVisitor(); }
    Collider& MouseCollider() const { return *mouse->GetComponent<Collider>(); }

    template <class Coin = CoinBehavior>
    Coin& LooseCoin() {
        // Lies outside the boxes, so it is not among Coins(), and taking it passes over no coin of
        // the labyrinth.
        return SceneObject::Create("Loose").AddComponent<Coin>();
    }
    void TakeCoin(CoinBehavior& coin) { Visitor().Trigger(MouseCollider(), coin); }

    // A contact of the mouse reported to `receiver`'s collidable.
    template <class Receiver>
    void Touch(Receiver& receiver, const Vector3& relativeVelocity) {
        const ContactPoint contact{{}, {0, 0, 1}, -0.01f, nullptr, &MouseCollider()};
        const Collision collision(MouseCollider(), nullptr, {&contact, 1}, relativeVelocity);
        Visitor().Visit(collision, receiver);
    }

    // Members are initialised in the order declared here: the asset store needs the directory's
    // path, the resources need the store and the registry, and the templates below need
    // `templates`. Keep that order when adding members.
    test::TemporaryDirectory directory;
    test::LabyrinthTemplates templates;
    AssetStore assets{directory.Path()};
    Resources resources{assets, templates.Registry()};
    // Each pair is a container's centre and length: four of 2.5 fill the box from z 5 to z -5.
    std::shared_ptr<const JsonTemplate> box = templates.Make(
        templates.Box("Box", 10, {{3.75f, 2.5f}, {1.25f, 2.5f}, {-1.25f, 2.5f}, {-3.75f, 2.5f}}));
    std::shared_ptr<const JsonTemplate> stone =
        templates.Make(templates.PathObject("Stone", "Stone", 0.3f));
    std::shared_ptr<const JsonTemplate> cheese =
        templates.Make(test::LabyrinthTemplates::Coin("Cheese"));
    std::shared_ptr<const JsonTemplate> group =
        templates.Make(test::LabyrinthTemplates::CoinGroup("Group", "CoinCombo4", 3));
    TestStory story;
    AudioController* audio = nullptr;
    RunController* controller = nullptr;
    Player* mouse = nullptr;
};

TEST_F(RunControllerTest, AStartBuildsTheRunwayAndStartsMouseCameraAndClock) {
    std::vector<int> clock;
    controller->OnTimerProgress.AddListener([&](int s) { clock.push_back(s); });
    controller->StartLevel(story, 0);
    EXPECT_GE(controller->Builder().RunwayLength(), 120.0f);
    EXPECT_TRUE(Boxes().front()->GetPathObjects().empty());  // the start box
    EXPECT_FALSE(Boxes()[1]->GetPathObjects().empty());
    // The full time is announced by the start itself, since no frame has run yet.
    EXPECT_EQ(clock, std::vector<int>{30});
    EXPECT_TRUE(mouse->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(mouse->Speed, 2.5f);
    EXPECT_TRUE(audio->Crowd().IsPlaying());
    EXPECT_TRUE(InputListener::KeysEnabled());
    EXPECT_EQ(controller->GetRunCamera().RelativeCameraPosition(), Vector3(0, 2, 3));

    controller->StartLevel(story, 7);  // beyond the last: the last
    EXPECT_FLOAT_EQ(mouse->Speed, 3.0f);
    EXPECT_EQ(controller->Progress().MilestoneIndex(), 1);
}

// The test's boxes are plain boxes, as the cardboard's are.
TEST_F(RunControllerTest, TheBackdropShowsTheStageOfTheBoxesLaidAndKeepsUnderTheMouse) {
    auto& object = SceneObject::Create("Backdrop", &controller->GetTransform());
    object.GetTransform().SetPosition({0, -1, 0});
    // Makes a set that starts inactive and carries its own fog colour, so the test can tell by
    // colour which set the camera's background follows.
    auto set = [&object](const char* name, const Color& fog) {
        SceneObject& made = SceneObject::Create(name, &object.GetTransform());
        made.SetActive(false);
        made.AddComponent<RenderSettings>().SetFogColor(fog);
        return Ref<SceneObject>(&made);
    };
    auto& backdrop = object.AddComponent<StageBackdrop>();
    backdrop.Forest = set("Forest", {0, 1, 0, 1});
    backdrop.Cardboard = set("Cardboard", {1, 0.5f, 0, 1});
    runner.Step();
    EXPECT_TRUE(backdrop.Forest->ActiveSelf()) << "the forest's before a run";
    EXPECT_FALSE(backdrop.Cardboard->ActiveSelf());

    controller->StartLevel(story, 0);
    mouse->GetTransform().SetPosition({2, 0.5f, -7});
    runner.Step();
    EXPECT_TRUE(backdrop.ShowsCardboard());
    EXPECT_FALSE(backdrop.Forest->ActiveSelf());
    EXPECT_TRUE(backdrop.Cardboard->ActiveSelf());
    // The background of the camera takes the fog colour of the set that is shown.
    EXPECT_EQ(controller->GetRunCamera().GetCamera()->BackgroundColor(), Color(1, 0.5f, 0, 1));
    // The mouse may move during the step, so the backdrop is compared with where the mouse is now
    // and not with the (2, 0.5, -7) set above.
    const Vector3 at = object.GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, mouse->GetTransform().Position().x);
    EXPECT_FLOAT_EQ(at.z, mouse->GetTransform().Position().z);
    EXPECT_FLOAT_EQ(at.y, -1) << "the ground keeps its height";
}

TEST_F(RunControllerTest, EveryFifthCoinScoresTheComboAndTheWhoopRises) {
    const Text& indicator = MakeCollectIndicator();
    std::vector<int> points;
    std::vector<std::string> shown;
    // The texts the indicator shows, one after the other.
    auto watch = [&] {
        // Skips the empty text and repeats, so a text that stays up for several frames is recorded
        // once.
        if (!indicator.GetText().empty() &&
            (shown.empty() || shown.back() != indicator.GetText())) {
            shown.push_back(indicator.GetText());
        }
    };
    controller->OnCollect.AddListener([&](int p) { points.push_back(p); });
    controller->StartLevel(story, 0);
    auto& multiplier = LooseCoin<CoinMultiplier>();
    TakeCoin(multiplier);
    std::vector<float> pitches = {audio->Whoop().Pitch()};
    for (int i = 0; i < 10; ++i) {
        TakeCoin(LooseCoin());
        pitches.push_back(audio->Whoop().Pitch());
        runner.Step();
        watch();
    }
    // The multiplier coin is the first of the eleven, so the fifth and tenth entries are the
    // combos. They score 5 and 10 as they are, while the plain coins around them count 2 each.
    EXPECT_EQ(points, (std::vector<int>{6, 2, 2, 2, 5, 2, 2, 2, 2, 10, 2}));
    // The second text may appear later than the coin that earned it, so up to 120 more frames (2.4
    // seconds) are allowed for it.
    for (int frame = 0; frame < 120 && shown.size() < 2; ++frame) {
        runner.Step();
        watch();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"+5", "+10"}));
    EXPECT_FLOAT_EQ(pitches.front(), 1.0f);
    // The pitch climbs 0.05 a coin: 1.0 at the first and 1.2 at the fifth. At the eleventh the
    // same rise would give 1.5, but 1.45 is expected.
    EXPECT_FLOAT_EQ(pitches[4], 1.2f);
    EXPECT_FLOAT_EQ(pitches.back(), 1.45f);
    EXPECT_TRUE(audio->Whoop().IsPlaying());
}

TEST_F(RunControllerTest, ACoinLeftBehindInTheLabyrinthBreaksTheCombo) {
    controller->StartLevel(story, 0);
    const auto coins = Coins();
    ASSERT_GE(coins.size(), 3u);
    TakeCoin(*coins[0]);
    // The coin between these two was passed over, so this one starts a new combo: the count is
    // back at 1 and the whoop at its base pitch.
    TakeCoin(*coins[2]);
    EXPECT_EQ(controller->Combo().Count(), 1);
    EXPECT_FLOAT_EQ(audio->Whoop().Pitch(), 1.0f);
    runner.Step(1);
    EXPECT_EQ(Coins().size(), coins.size() - 2);  // collected coins are gone
}

TEST_F(RunControllerTest, SlowMotionSlowsTheClockAndZoomsInRealTime) {
    controller->StartLevel(story, 0);
    Camera& view = *controller->GetRunCamera().GetCamera();
    TakeCoin(LooseCoin<CoinSlowMotion>());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.65f);
    runner.Step(25);  // half a second of real time
    // The zoom goes from 65 to 55, so below 60 means that more than half of the way is done at
    // half time.
    EXPECT_LT(view.FieldOfView(), 60.0f);
    EXPECT_GT(view.FieldOfView(), 55.0f);
    runner.Step(26);  // the zoom's second is over: it ends on its target
    EXPECT_FLOAT_EQ(view.FieldOfView(), 55.0f);
    EXPECT_FLOAT_EQ(audio->Pitch(), 0.45f);
    // Another slow-motion coin restarts the countdown; the view stays zoomed.
    runner.Step(200);
    TakeCoin(LooseCoin<CoinSlowMotion>());
    runner.Step(25);
    EXPECT_FLOAT_EQ(view.FieldOfView(), 55.0f);
    // 7 s of game time are about 10.8 s of real time.
    runner.Step(500);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.65f);
    runner.Step(100);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    // A further second lets the zoom back to 65 finish, as it begins only when slow motion ends.
    runner.Step(50);
    EXPECT_FLOAT_EQ(view.FieldOfView(), 65.0f);
    EXPECT_FLOAT_EQ(audio->Pitch(), 1.0f);
}

TEST_F(RunControllerTest, AnEndByHitsLeavesTheMouseFallenOnItsSideUntilItRunsAgain) {
    // Gives the mouse a mesh under its Armature, so that the test can look for the same part in
    // the fallen figure.
    SceneObject& part = SceneObject::Create("Body", mouse->GetTransform().Find("Armature"));
    part.AddComponent<MeshFilter>();
    part.AddComponent<MeshRenderer>();
    auto& fall =
        SceneObject::Create("Dizzy Fall", &controller->GetTransform()).AddComponent<DizzyFall>();
    runner.Step();
    controller->StartLevel(story, 0);
    runner.Step(20);
    controller->TimeoutGameOver();
    runner.Step();
    EXPECT_EQ(fall.Fallen(), nullptr) << "a run out of time ends standing";

    controller->StartLevel(story, 0);
    runner.Step(20);
    const Vector3 at = mouse->GetTransform().Position();
    // Taken before the end, for comparison with the up axis of the fallen figure: lying on the
    // side brings that axis in line with the mouse's former right.
    const Vector3 side = mouse->GetTransform().Rotation() * Vector3::right();
    controller->SnapGameOver();
    EXPECT_FALSE(mouse->GetSceneObject().ActiveSelf());
    ASSERT_NE(fall.Fallen(), nullptr);
    EXPECT_TRUE(fall.Fallen()->ActiveSelf());
    EXPECT_NE(fall.Fallen()->GetTransform().Find("Armature/Body"), nullptr);
    // Progress still has to reach 1 at time scale 0, so the fall must run on real time. The scale
    // is global and is put back to 1 before the next run.
    Time::SetTimeScale(0);  // the menus that follow do not hold the fall
    // The cast drops a fraction of a step, and the extra step makes sure the whole duration has
    // passed.
    runner.Step(static_cast<int>(DizzyFall::FallSeconds * 50) + 1);
    Time::SetTimeScale(1);
    const Transform& fallen = fall.Fallen()->GetTransform();
    EXPECT_FLOAT_EQ(fall.Progress(), 1.0f);
    EXPECT_NEAR(fallen.Position().x, at.x, 1e-3f);
    EXPECT_NEAR(fallen.Position().z, at.z, 1e-3f);
    // The absolute value accepts a fall to either side.
    EXPECT_NEAR(std::fabs(Vector3::Dot(fallen.Rotation() * Vector3::up(), side)), 1.0f, 1e-3f)
        << "lying on its side";

    controller->StartLevel(story, 0);
    runner.Step();
    EXPECT_FALSE(fall.Fallen()->ActiveSelf()) << "gone once the mouse runs again";
}

TEST_F(RunControllerTest, TheHitBarMakesTheMouseDizzyAt33AndEndsTheRunAt100) {
    int snaps = 0;
    controller->OnSnap.AddListener([&] { ++snaps; });
    controller->StartLevel(story, 0);
    // Pins both edges: 32 leaves the mouse steady and 33 makes it dizzy, 99 keeps the run going
    // and 100 ends it.
    controller->HealthCheck(32);
    EXPECT_FALSE(mouse->IsDizzy());
    controller->HealthCheck(33);
    EXPECT_TRUE(mouse->IsDizzy());
    EXPECT_TRUE(audio->Birds().IsPlaying());
    controller->HealthCheck(0);
    EXPECT_FALSE(mouse->IsDizzy());
    EXPECT_FALSE(audio->Birds().IsPlaying());

    controller->HealthCheck(40);
    controller->HealthCheck(99);
    EXPECT_EQ(snaps, 0);
    controller->HealthCheck(100);
    EXPECT_EQ(snaps, 1);
    EXPECT_FALSE(mouse->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(audio->Birds().IsPlaying());
    EXPECT_TRUE(audio->Slam().IsPlaying());
    EXPECT_FALSE(InputListener::KeysEnabled());
    // Once the run has ended, neither another full bar nor a direct call may raise OnSnap again.
    controller->HealthCheck(100);  // the run has ended
    controller->SnapGameOver();
    EXPECT_EQ(snaps, 1);
}

TEST_F(RunControllerTest, HitsAndTheTrapsHammerSpareAnInvincibleMouse) {
    std::vector<float> hits;
    int snaps = 0;
    controller->OnHit.AddListener([&](float h) { hits.push_back(h); });
    controller->OnSnap.AddListener([&] { ++snaps; });
    controller->StartLevel(story, 0);
    auto& obstacle = SceneObject::Create("Stone").AddComponent<Stone>();
    auto& hammer = SceneObject::Create("Hammer").AddComponent<MouseTrapHammerBehavior>();
    // Three seconds of protection; the 160 steps further down are 3.2 seconds, so the same two
    // contacts count the second time.
    mouse->Invincible().ActiveFor(3);
    Touch(obstacle, {1, 0, -2});
    Touch(hammer, {});
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(snaps, 0);
    runner.Step(160);
    Touch(obstacle, {1, 0, -2});
    // The reported hit is 2, the size of the z part of (1, 0, -2) along the contact normal, and
    // not the full length of about 2.24.
    EXPECT_EQ(hits, std::vector<float>{2});
    Touch(hammer, {});
    EXPECT_EQ(snaps, 1);
}

TEST_F(RunControllerTest, ATimedOutRunContinuesWith20SecondsAnd3OfInvincibility) {
    story.Time = 2;
    std::vector<int> clock;
    int timeouts = 0;
    controller->OnTimerProgress.AddListener([&](int s) { clock.push_back(s); });
    controller->OnTimeout.AddListener([&] { ++timeouts; });
    controller->StartLevel(story, 0);
    // Makes the mouse dizzy before the time runs out, so the check after ContinueLevel shows that
    // continuing clears it.
    controller->HealthCheck(50);
    // 2.2 seconds, enough for the two-second clock to reach 0 and raise OnTimeout once.
    runner.Step(110);
    EXPECT_EQ(clock, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(mouse->GetSceneObject().ActiveSelf());

    controller->ContinueLevel();
    EXPECT_EQ(clock.back(), 20);
    EXPECT_TRUE(mouse->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(mouse->IsDizzy());
    EXPECT_TRUE(mouse->IsInvincible());
    runner.Step(160);
    EXPECT_FALSE(mouse->IsInvincible());
    // 3.2 seconds have passed since the continue, which takes three whole seconds off 20; adding 3
    // then brings it back to 20.
    EXPECT_EQ(clock.back(), 17);
    EXPECT_EQ(controller->AddTime(3), 20);
    EXPECT_EQ(clock.back(), 20);
}

TEST_F(RunControllerTest, AddTimeRestartsTheClockWithTheSecondsLeft) {
    story.Time = 12;
    controller->StartLevel(story, 0);
    // 2.2 seconds take two whole seconds off 12.
    runner.Step(110);
    ASSERT_EQ(controller->RunTimer().SecondsLeft(), 10);
    EXPECT_EQ(controller->AddTime(3), 13);
    EXPECT_EQ(controller->RunTimer().SecondsLeft(), 13);
}

// Stands in for whatever a level start has to wait for during the warm-up; it waits in game time.
FrameTask WaitGameSeconds(float seconds) {
    co_await WaitForSeconds{seconds};
}

TEST_F(RunControllerTest, AWarmUpKeepsTheFirst45UnitsEmptyAndTheClockStill) {
    // The story belongs to the fixture, so the shared pointer gets a deleter that does nothing.
    controller->StartFrameTask(controller->StartLevel(
        WaitGameSeconds(1), std::shared_ptr<const ILevelPreset>(&story, [](const ILevelPreset*) {}),
        0));
    EXPECT_TRUE(PathObjects().empty());
    // Reports the mouse entering the second box, which makes the labyrinth grow while the warm-up
    // is still on.
    Visitor().Trigger(MouseCollider(), *Boxes()[1]);
    EXPECT_TRUE(Boxes().back()->GetPathObjects().empty());  // grown empty
    // Three seconds, well past the awaited one, so the objects are in place while the clock still
    // holds at 30.
    runner.Step(150);
    EXPECT_EQ(controller->RunTimer().SecondsLeft(), 30);
    const auto filled = PathObjects();
    ASSERT_FALSE(filled.empty());
    for (PathObject* p : filled) {
        // 45 units from the start box's entry end at z 5; the container that reaches the mark
        // starts at -37.5 and keeps its objects.
        EXPECT_LT(p->GetTransform().Position().z, -37.5f) << p->GetSceneObject().Name();
    }
    // Five boxes began within the 45 units: the clock starts once the mouse has entered them.
    for (int i = 0; i < 5; ++i) {
        runner.Step(60);
        EXPECT_EQ(controller->RunTimer().SecondsLeft(), 30);
        Visitor().Trigger(MouseCollider(), *Boxes()[static_cast<std::size_t>(i) + 2]);
    }
    // Boxes laid after the warm-up carry objects again.
    EXPECT_FALSE(Boxes().back()->GetPathObjects().empty());
    // The held second (29) comes at once, the next one a second later.
    runner.Step(60);
    EXPECT_EQ(controller->RunTimer().SecondsLeft(), 28);
}

}  // namespace
}  // namespace mm::game

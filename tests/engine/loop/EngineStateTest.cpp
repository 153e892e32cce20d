/*
 * Checks that state belongs to an engine and ends with it: its systems, its locals (one object per
 * type, made on first use), the clocks and the quit request. Most tests let a HeadlessRunner go
 * out of scope in an inner block and then look at what is left, or start a second one and expect
 * defaults. Destruction order is observed through a journal of strings, written by destructors and
 * by a component's destroy hook. The journal is declared outside the block, since it must outlive
 * the engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace mm::test {
namespace {

using ::testing::ElementsAre;

// Writes "<name> gone" into the journal when it is destroyed.
class JournalSystem : public EngineSystem {
public:
    // The journal may be null, in which case the destruction leaves no line; tests that only look
    // systems up use that.
    JournalSystem(std::vector<std::string>* journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}
    ~JournalSystem() override {
        if (_journal != nullptr) {
            _journal->push_back(_name + " gone");
        }
    }

private:
    std::vector<std::string>* _journal;
    std::string _name;
};

// Systems are looked up by type, so two otherwise equal classes are needed to tell one system from
// another.
class InputLike final : public JournalSystem {
public:
    using JournalSystem::JournalSystem;
};

class PhysicsLike final : public JournalSystem {
public:
    using JournalSystem::JournalSystem;
};

class NeverAdded final : public EngineSystem {};

TEST(EngineSystemsTest, EachSystemIsFoundByItsOwnTypeAndOnlyOneOfATypeIsTaken) {
    HeadlessRunner runner;
    Engine& engine = runner.GetEngine();
    auto& input = engine.AddSystem(std::make_unique<InputLike>(nullptr, "input"));
    auto& physics = engine.AddSystem(std::make_unique<PhysicsLike>(nullptr, "physics"));

    EXPECT_EQ(engine.GetSystem<InputLike>(), &input);
    EXPECT_EQ(engine.GetSystem<PhysicsLike>(), &physics);
    EXPECT_EQ(Engine::FindSystem<PhysicsLike>(), &physics);
    EXPECT_EQ(engine.GetSystem<NeverAdded>(), nullptr);
    // Refusing a second system of a type must leave the first in place, and an empty pointer is
    // refused with a different exception.
    EXPECT_THROW(engine.AddSystem(std::make_unique<InputLike>(nullptr, "again")), std::logic_error);
    EXPECT_THROW(engine.AddSystem(std::unique_ptr<PhysicsLike>()), std::invalid_argument);
    EXPECT_EQ(engine.GetSystem<InputLike>(), &input) << "the first one stays";
}

TEST(EngineSystemsTest, NoSystemIsFoundOnceItsEngineHasGone) {
    {
        HeadlessRunner runner;
        runner.GetEngine().AddSystem(std::make_unique<InputLike>(nullptr, "input"));
    }
    // FindSystem is static and may be called with no engine alive; it then gives null.
    EXPECT_EQ(Engine::FindSystem<InputLike>(), nullptr);
    HeadlessRunner next;
    EXPECT_EQ(next.GetEngine().GetSystem<InputLike>(), nullptr);
}

struct Counter {
    int Value = 0;
};

TEST(EngineLocalTest, LocalsAreMadeOnFirstUseAndEveryEngineStartsFromTheDefaults) {
    EXPECT_EQ(Engine::ReadLocal<Counter>().Value, 0) << "no engine: the defaults";
    {
        HeadlessRunner runner;
        Engine::Current().Local<Counter>().Value = 5;
        EXPECT_EQ(Engine::ReadLocal<Counter>().Value, 5);
        // The same address: reading gives the engine's own object and not a copy.
        EXPECT_EQ(&Engine::Current().Local<Counter>(), &Engine::ReadLocal<Counter>());
    }
    EXPECT_EQ(Engine::ReadLocal<Counter>().Value, 0);
    HeadlessRunner next;
    EXPECT_EQ(Engine::ReadLocal<Counter>().Value, 0);
}

// Journals its end, and whether the engine's systems and its other locals were still there.
struct Probe {
    // Null until a test sets it, so a Probe holding only defaults writes nothing when it is
    // destroyed.
    std::vector<std::string>* Journal = nullptr;
    std::string Name;
    ~Probe() {
        if (Journal != nullptr) {
            Journal->push_back(Name + " gone, physics " +
                               (Engine::FindSystem<PhysicsLike>() != nullptr ? "there" : "gone"));
        }
    }
};
// Locals are told apart by type, so two probes need two types.
struct FirstProbe : Probe {};
struct SecondProbe : Probe {};

// Its destroy hook reads a local.
class Reader : public Component {
public:
    // Has to be set before the object is destroyed, since the hook writes through it unchecked.
    std::vector<std::string>* Journal = nullptr;

protected:
    void OnDestroy() override {
        Journal->push_back("OnDestroy sees " + Engine::ReadLocal<FirstProbe>().Name);
    }
};

TEST(EngineLocalTest, LocalsGoAfterTheScenesAndBeforeTheSystemsLatestFirst) {
    std::vector<std::string> journal;
    {
        HeadlessRunner runner;
        runner.GetEngine().AddSystem(std::make_unique<PhysicsLike>(&journal, "physics"));
        // Making this local first is what the test depends on: locals go in reverse order of
        // creation, so the second one is gone before it.
        FirstProbe& first = Engine::Current().Local<FirstProbe>();
        first.Journal = &journal;
        first.Name = "first";
        SecondProbe& second = Engine::Current().Local<SecondProbe>();
        second.Journal = &journal;
        second.Name = "second";
        SceneObject::Create("Reader").AddComponent<Reader>().Journal = &journal;
    }
    // The hook can still read a local because scenes go first, and both probes still find the
    // physics system because systems go last.
    EXPECT_THAT(journal, ElementsAre("OnDestroy sees first", "second gone, physics there",
                                     "first gone, physics there", "physics gone"));
}

TEST(EngineLocalTest, TheClocksAndTheApplicationBelongToTheRunningEngine) {
    EXPECT_EQ(Time::FrameCount(), 0u);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // Without an engine, setting the time scale throws, while a quit request is silently ignored.
    EXPECT_THROW(Time::SetTimeScale(0.5f), std::logic_error);
    Application::Quit();
    EXPECT_FALSE(Application::IsQuitRequested()) << "no engine: nothing to quit";
    {
        HeadlessRunner runner;
        // Moves the time scale, the frame count and the quit request away from their defaults, so
        // that anything carried over to the next engine would show.
        Time::SetTimeScale(0.5f);
        runner.Step(3);
        Application::Quit();
        EXPECT_TRUE(Application::IsQuitRequested());
    }
    HeadlessRunner next;
    EXPECT_EQ(Time::FrameCount(), 0u);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace mm::test

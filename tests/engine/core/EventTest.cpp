/*
 * Checks the order in which an event calls its listeners, removal by id, and what happens when a
 * listener changes or re-enters the event while it is being invoked. Those changes are table cases
 * run by one parameterised test, which compares the calls of the Invoke where the change happens
 * with those of the next one. Further tests cover a throwing listener and, in builds with
 * AddressSanitizer, that Invoke allocates no memory.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace mm {
namespace {

TEST(EventTest, CallsListenersInOrderAndRemovesById) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    const ListenerId a = event.AddListener(
        [&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    event.AddListener(
        [&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    const ListenerId c = event.AddListener(
        [&](int n, const std::string& s) { calls.push_back("c" + std::to_string(n) + s); });
    event.Invoke(1, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x", "c1x"}));
    EXPECT_EQ(event.ListenerCount(), 3u);

    EXPECT_TRUE(event.HasListener(a));
    EXPECT_TRUE(event.RemoveListener(a));
    EXPECT_FALSE(event.HasListener(a));
    EXPECT_FALSE(event.RemoveListener(a));
    // A default-made id names no listener.
    EXPECT_FALSE(event.RemoveListener(ListenerId{}));
    // c is still registered in the first event here, so only the event itself tells the two apart.
    Event<int, const std::string&> other;
    EXPECT_FALSE(other.HasListener(c));
    EXPECT_FALSE(other.RemoveListener(c));  // ids do not carry over between events

    calls.clear();
    event.Invoke(2, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"b2y", "c2y"}));
    EXPECT_EQ(event.ListenerCount(), 2u);

    event.RemoveAllListeners();
    EXPECT_TRUE(event.Empty());
    calls.clear();
    event.Invoke(3, "z");
    EXPECT_TRUE(calls.empty());
}

TEST(EventTest, RejectsAnEmptyListener) {
    Event<> event;
    // nullptr turns into an empty std::function, which is refused when added rather than failing
    // later in Invoke.
    EXPECT_THROW(event.AddListener(nullptr), std::invalid_argument);
    EXPECT_TRUE(event.Empty());
}

// Three listeners "0", "1", "2" record their calls; a case's action runs inside listener
// `who`, during the first Invoke only, and may change the event.
struct Harness {
    Event<> event;
    // In the order of adding, so ids[2] belongs to listener "2".
    std::vector<ListenerId> ids;
    std::string calls;
    // Without it, a nested Invoke would reach the acting listener again and run the action without
    // end.
    bool acted = false;
};

struct MutationCase {
    // Also becomes the suffix of the test's name, so it has to be unique and made of letters,
    // digits and underscores.
    const char* name;
    int who;
    std::function<void(Harness&)> action;
    // The calls expected while the action runs, nested ones included; secondInvoke holds those of
    // a plain Invoke afterwards.
    const char* firstInvoke;
    const char* secondInvoke;
};

class EventMutationTest : public testing::TestWithParam<MutationCase> {};

TEST_P(EventMutationTest, ChangesDuringInvokeFollowTheRules) {
    const MutationCase& param = GetParam();
    Harness h;
    for (char name : {'0', '1', '2'}) {
        h.ids.push_back(h.event.AddListener([&h, &param, name] {
            // Recorded before the action, so the calls of a nested Invoke appear after the name of
            // the listener that started it.
            h.calls += name;
            if (!h.acted && name - '0' == param.who) {
                h.acted = true;
                param.action(h);
            }
        }));
    }
    h.event.Invoke();
    EXPECT_EQ(h.calls, param.firstInvoke);
    h.calls.clear();
    h.event.Invoke();
    EXPECT_EQ(h.calls, param.secondInvoke);
}

// The listener outlives this function but refers only to the harness, which owns the event.
void AddX(Harness& h) {
    h.event.AddListener([&h] { h.calls += 'x'; });
}

// The cases fix these rules: a listener added during an Invoke waits for the next one, a removed
// listener is not called again even in the running one, and a nested Invoke is a new one. In
// NestedInvoke, the outer "0", the nested "012" and the outer "12" join to "001212".
INSTANTIATE_TEST_SUITE_P(
    Cases, EventMutationTest,
    testing::Values(
        MutationCase{"AddWaitsForNextInvoke", 0, AddX, "012", "012x"},
        MutationCase{"AddManyGrowsStorage", 0,
                     [](Harness& h) {
                         // So many additions from inside a running listener would expose an Invoke
                         // that holds on to storage which has since moved. The new listeners
                         // record nothing, which leaves the expected text unchanged.
                         for (int i = 0; i < 100; ++i) {
                             h.event.AddListener([] {});
                         }
                     },
                     "012", "012"},
        MutationCase{"RemoveSelf", 1, [](Harness& h) { h.event.RemoveListener(h.ids[1]); }, "012",
                     "02"},
        MutationCase{"RemoveLater", 0, [](Harness& h) { h.event.RemoveListener(h.ids[2]); }, "01",
                     "01"},
        MutationCase{"RemoveEarlier", 2, [](Harness& h) { h.event.RemoveListener(h.ids[0]); },
                     "012", "12"},
        MutationCase{"RemoveAll", 1, [](Harness& h) { h.event.RemoveAllListeners(); }, "01", ""},
        MutationCase{"RemoveAllThenAdd", 0,
                     [](Harness& h) {
                         // The removal ends the running Invoke after "0", while the listener added
                         // afterwards survives for the next one.
                         h.event.RemoveAllListeners();
                         AddX(h);
                     },
                     "0", "x"},
        MutationCase{"NestedInvoke", 0, [](Harness& h) { h.event.Invoke(); }, "001212", "012"},
        MutationCase{"RemoveThenNestedInvoke", 0,
                     [](Harness& h) {
                         // The removal counts for both levels: outer "0", nested "02", then outer
                         // "2".
                         h.event.RemoveListener(h.ids[1]);
                         h.event.Invoke();
                     },
                     "0022", "02"},
        MutationCase{"NestedInvokeSeesListenerAddedBeforeIt", 0,
                     [](Harness& h) {
                         // x was added before the nested Invoke began, so that one calls it, while
                         // the outer one, already running, does not: "0", "012x", "12".
                         AddX(h);
                         h.event.Invoke();
                     },
                     "0012x12", "012x"}),
    [](const testing::TestParamInfo<MutationCase>& info) { return info.param.name; });

TEST(EventTest, ListenerExceptionReachesCallerAndLeavesEventUsable) {
    Event<> event;
    std::string calls;
    // Declared ahead of the first listener, which captures it by reference, and filled in before
    // Invoke runs.
    ListenerId second;
    bool thrown = false;
    event.AddListener([&] {
        calls += 'a';
        if (!thrown) {
            thrown = true;
            // Removing and then throwing leaves Invoke halfway with a removal made, so the count
            // of 2 below shows that the removal still takes effect.
            event.RemoveListener(second);
            throw std::runtime_error("listener failed");
        }
    });
    second = event.AddListener([&] { calls += 'b'; });
    event.AddListener([&] { calls += 'c'; });

    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(event.ListenerCount(), 2u);

    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, "ac");
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer through the macro tested above, Clang through __has_feature. The
// latter needs a nested #if, since a compiler without it could not parse the call.
#define MM_HAS_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MM_HAS_ALLOCATION_HOOKS 1
#endif
#endif

#ifdef MM_HAS_ALLOCATION_HOOKS
// Declared by hand; the sanitizer's runtime supplies it. It returns 0 when the hooks could not be
// installed.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*,
                                                                            std::size_t),
                                                         void (*freeHook)(const volatile void*));

// Atomic because the hook runs on whichever thread allocates.
std::atomic<bool> s_countAllocations{false};
std::atomic<int> s_allocations{0};

void CountAllocation(const volatile void*, std::size_t) {
    if (s_countAllocations.load()) {
        s_allocations.fetch_add(1);
    }
}

// Hooks are installed as a pair, and frees do not matter to the count.
void IgnoreFree(const volatile void*) {}

TEST(EventTest, InvokeDoesNotAllocate) {
    // Static, so that repeating the test in one process does not install the hooks again. They
    // stay installed, and the flag limits counting to the loop.
    static const int s_installed =
        __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree);
    ASSERT_NE(s_installed, 0);

    Event<const std::string&, float> event;
    std::string big(100, 'q');
    std::size_t total = 0;
    for (int i = 0; i < 5; ++i) {
        // A capture this large lives on the heap inside std::function.
        event.AddListener([&total, big](const std::string& s, float) { total += s.size(); });
    }
    // Made before counting starts, so that building the argument cannot add to the count.
    const std::string text = "frame";
    s_allocations = 0;
    s_countAllocations = true;
    for (int frame = 0; frame < 100; ++frame) {
        event.Invoke(text, 0.02f);
    }
    s_countAllocations = false;
    EXPECT_EQ(s_allocations.load(), 0);
    // Shows that the listeners did run: 5 listeners * 100 frames * 5 letters = 2500.
    EXPECT_EQ(total, 5u * 100u * text.size());
}
#endif

}  // namespace
}  // namespace mm

/*
 * Measures what the frame loop costs per update hook, per resumed frame task and per started one,
 * and how often steady frames allocate. Each benchmark creates its own HeadlessRunner, fills the
 * scene with objects and drives it through Step. Those that study steady frames step a few times
 * before the timed loop, so first-frame work stays out of their figures. Tasks report through a
 * shared counter that the benchmark reads back. The main function silences the console log, then
 * hands control to the benchmark library.
 */
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/scene/SceneObject.h"

namespace mm::bench {
namespace {

class Spinner : public Component {
public:
    float Angle = 0;

protected:
    void Update() override { Angle += 1.0f; }
};

class Counter : public Component {
public:
    int Frames = 0;

protected:
    void Update() override { ++Frames; }
};

// Never finishes by itself. The increment comes before the wait, so a task's first step counts as
// well as each later resume. The coroutine keeps only the pointer, so the counter has to stay
// alive for as long as the task can be resumed.
FrameTask EveryFrame(int* resumes) {
    for (;;) {
        ++*resumes;
        co_await WaitForNextFrame{};
    }
}

// Suspends once and then ends, so a started task is still pending when StartFrameTask's cost is
// taken and needs a later frame to finish.
FrameTask OneWait() {
    co_await WaitForNextFrame{};
}

// Only gives the frame tasks a component to run on; it declares no Update, so it adds no hook work
// of its own.
class Host : public Component {};

constexpr int ObjectCount = 10000;
// Must equal the number of components with an Update that PopulateHookObjects adds, since the cost
// per hook is divided by it.
constexpr int HooksPerObject = 2;

void PopulateHookObjects() {
    for (int i = 0; i < ObjectCount; ++i) {
        auto& object = SceneObject::Create("Object");
        object.AddComponent<Spinner>();
        object.AddComponent<Counter>();
    }
}

// The whole frame with 20,000 update hooks; the counter gives the cost per hook call.
void BM_FrameLoopUpdateHooks(benchmark::State& state) {
    HeadlessRunner runner;
    PopulateHookObjects();
    runner.Step(2);
    for (auto _ : state) {
        runner.Step();
    }
    // The rate flag divides the hook count by the elapsed time and the invert flag turns that into
    // seconds per hook: 100 frames are 2,000,000 hooks, and if they take 0.1 s the counter shows
    // 50 ns.
    state.counters["seconds_per_hook"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * ObjectCount * HooksPerObject,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameLoopUpdateHooks)->Unit(benchmark::kMicrosecond);

// Steady-state frames of the same scene must not touch the heap.
void BM_FrameLoopAllocations(benchmark::State& state) {
    HeadlessRunner runner;
    PopulateHookObjects();
    int resumes = 0;
    auto& host = SceneObject::Create("Host").AddComponent<Host>();
    for (int i = 0; i < 100; ++i) {
        host.StartFrameTask(EveryFrame(&resumes));
    }
    runner.Step(10);
    // Taken after the warm-up frames, so allocations made while the scene and its tasks settle in
    // are not charged to the timed frames.
    const std::uint64_t before = AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        runner.Step();
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameLoopAllocations)->Unit(benchmark::kMicrosecond);

// Resuming running tasks: 1,000 tasks that wait one frame at a time.
void BM_FrameTaskResume(benchmark::State& state) {
    constexpr int TaskCount = 1000;
    HeadlessRunner runner;
    auto& host = SceneObject::Create("Host").AddComponent<Host>();
    int resumes = 0;
    for (int i = 0; i < TaskCount; ++i) {
        host.StartFrameTask(EveryFrame(&resumes));
    }
    runner.Step(2);
    // The tasks have already counted their first steps and warm-up frames, so both baselines are
    // subtracted later.
    const int resumesBefore = resumes;
    const std::uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        runner.Step();
    }
    // Uses the resumes that really happened instead of iterations times TaskCount. With one resume
    // per task and frame, 500 iterations give 500,000.
    const double count = resumes - resumesBefore;
    state.counters["seconds_per_resume"] =
        benchmark::Counter(count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_resume"] =
        static_cast<double>(AllocationCount() - allocationsBefore) / count;
}
BENCHMARK(BM_FrameTaskResume)->Unit(benchmark::kMicrosecond);

// Starting a task: its coroutine frame and record, and its first step.
void BM_FrameTaskStart(benchmark::State& state) {
    HeadlessRunner runner;
    auto& host = SceneObject::Create("Host").AddComponent<Host>();
    std::int64_t started = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            host.StartFrameTask(OneWait());
        }
        started += 100;
        // Lets the waiting tasks move past their single wait outside the timing. Without this
        // step, each iteration would leave 100 more pending tasks behind.
        state.PauseTiming();
        runner.Step();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(started);
}
BENCHMARK(BM_FrameTaskStart)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mm::bench

int main(int argc, char** argv) {
    mm::Log::SetConsoleEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

/*
 * Checks the queue that carries completions to the main thread: order, actions posted during a
 * run, exceptions, posts from other threads and empty actions.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/platform/MainThreadQueue.h"
#include "tests/engine/platform/LogRecorder.h"

namespace mm {
namespace {

TEST(MainThreadQueueTest, RunsInOrderAndLeavesWhatTheyPostForTheNextRun) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    queue.Post([&] {
        ran.push_back(2);
        queue.Post([&] { ran.push_back(3); });
    });

    // The third action is posted during this run, so it is neither run nor counted until the next.
    EXPECT_EQ(queue.RunPending(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.PendingCount(), 1u);
    EXPECT_EQ(queue.RunPending(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueueTest, ThrowingActionIsLoggedAndTheRestRun) {
    MainThreadQueue queue;
    bool ranAfter = false;
    queue.Post([] { throw std::runtime_error("completion failed"); });
    queue.Post([&] { ranAfter = true; });
    // The recorder sees only what is logged during its life, so it must exist before the run.
    const test::LogRecorder log;

    // The action that throws counts as run.
    EXPECT_EQ(queue.RunPending(), 2u);
    EXPECT_TRUE(ranAfter);
    EXPECT_TRUE(log.Contains(LogKind::Exception, "completion failed"));
}

TEST(MainThreadQueueTest, OtherThreadsMayPost) {
    MainThreadQueue queue;
    // A plain int is enough: the threads only post, and the increments all happen in RunPending on
    // this thread, after the joins.
    int ran = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&queue, &ran] {
            for (int i = 0; i < 100; ++i) {
                queue.Post([&ran] { ++ran; });
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(queue.RunPending(), 400u);
    EXPECT_EQ(ran, 400);
}

TEST(MainThreadQueueTest, EmptyActionIsAProgrammersError) {
    MainThreadQueue queue;
    EXPECT_THROW(queue.Post(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace mm

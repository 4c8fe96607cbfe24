/*
 * Checks the two ways work is deferred: the main queue, which runs posted calls when it is
 * drained, and a worker, which runs jobs on its own thread.
 */
#include "support/PlatformTest.h"

namespace solvary {
namespace {

using MainQueueTest = PlatformTest;

TEST_F(MainQueueTest, AnswersComeInOrderInALaterFrameAndOnlyToTheLiving) {
    MainQueue& queue = platform->mainQueue;
    std::string heard;
    Owner living;
    auto gone = std::make_unique<Owner>();
    queue.post(living.guarded([&] {
        // The call posted from here waits for the next drain, so calls that post again cannot keep
        // one frame busy for ever.
        heard += 'a';
        queue.post([&] { heard += 'c'; });
    }));
    queue.post([] { throw std::runtime_error("a fault"); });
    queue.post(gone->guarded([&] { heard += 'X'; }));
    queue.post([&] { heard += 'b'; });
    // The owner dies after posting and before the drain, so its guarded call is dropped.
    gone.reset();

    queue.drain();
    EXPECT_EQ(heard, "ab");
    queue.drain();
    EXPECT_EQ(heard, "abc");
    EXPECT_THAT(platform->log.caughtMessages(), testing::ElementsAre("a fault"));
}

TEST_F(MainQueueTest, AWorkerFinishesItsJobsInOrderBeforeItGoes) {
    std::vector<int> done;
    {
        Worker worker;
        for (int job = 0; job < 500; ++job) worker.run([&done, job] { done.push_back(job); });
    }
    // Leaving the block has waited for the worker, so the list can be read without a lock.
    EXPECT_EQ(done.size(), 500u);
    EXPECT_TRUE(std::ranges::is_sorted(done));
}

}  // namespace
}  // namespace solvary

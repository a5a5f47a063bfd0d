/*
 * Checks how background work is ordered, stopped and answered, and at which priority its threads
 * run. Each job has a receiver, work that gets a Cancellation, and an answer; jobs on one
 * SerialQueue run one after the other, which the tests use to make a later job prove that the
 * earlier ones ended.
 */
#include "Glimra/Common/Jobs.h"

#include "tests/support/Testing.h"

#include <QThread>

#include <sched.h>

#include <thread>

namespace Glimra {
namespace {

using Testing::eventually;

void waitUntilStopped(const Cancellation& stop)
{
    while (!stop.stop_requested())
        QThread::yieldCurrentThread();
}

TEST(Jobs, ASerialQueueAnswersInOrder)
{
    QObject receiver;
    SerialQueue queue;
    std::vector<int> results;
    for (int number = 0; number < 4; ++number) {
        // The number is copied, as the loop may have moved on by the time the work runs.
        runInBackground(
            &receiver, [number](const Cancellation&) { return std::make_unique<int>(number); },
            [&](std::unique_ptr<int> result) { results.push_back(*result); }, queue)
            .detach();
    }
    ASSERT_TRUE(eventually([&] { return results.size() == 4; }));
    EXPECT_THAT(results, testing::ElementsAre(0, 1, 2, 3));
}

TEST(Jobs, WorkThatWasReplacedOrLostItsReceiverIsStoppedAndNotAnswered)
{
    QObject receiver;
    SerialQueue queue;
    auto doomed = std::make_unique<QObject>();
    runInBackground(doomed.get(), waitUntilStopped, [] { ADD_FAILURE() << "The receiver is gone"; }, queue).detach();
    Job job = runInBackground(&receiver, waitUntilStopped, [] { ADD_FAILURE() << "It was replaced"; }, queue);

    bool isDone = false;
    doomed.reset();
    // Both earlier jobs spin until they are told to stop, and this one waits behind them on the
    // serial queue. It can finish only if losing the receiver stopped the first and this
    // assignment stopped the second.
    job = runInBackground(&receiver, [](const Cancellation&) {}, [&] { isDone = true; }, queue);
    EXPECT_TRUE(eventually([&] { return isDone; }));
}

TEST(Jobs, TheIdleQueueAndTheThreadsThatItsJobsStartRunOnlyWhenNothingElseWants)
{
    int idle = -1;
    int started = -1;
    int delivering = -1;
    idleQueue().start([&] {
        // On Linux, 0 asks about the calling thread, and a new thread inherits the policy of the
        // one that starts it.
        idle = sched_getscheduler(0);
        std::thread([&] { started = sched_getscheduler(0); }).join();
    });
    deliveryPool().start([&] { delivering = sched_getscheduler(0); });
    idleQueue().waitForDone();
    deliveryPool().waitForDone();
    EXPECT_EQ(idle, SCHED_IDLE);
    EXPECT_EQ(started, SCHED_IDLE);
    EXPECT_EQ(delivering, SCHED_OTHER);
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER);
}

TEST(Jobs, TheAnswerMayDeleteTheReceiver)
{
    auto receiver = std::make_unique<QObject>();
    runInBackground(receiver.get(), [](const Cancellation&) {}, [&] { receiver.reset(); }).detach();
    EXPECT_TRUE(eventually([&] { return !receiver; }));
}

} // namespace
} // namespace Glimra

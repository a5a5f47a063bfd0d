/*
 * Checks on a manual clock that a Delay keeps only its latest action, and with real time that
 * delays end with their owners.
 */
#include "Platform/Clock.h"

#include "tests/clock/ManualClock.h"
#include "tests/support/Testing.h"

using namespace Platform;
using namespace std::chrono_literals;

TEST(Clock, aDelayRunsOnlyItsLatestActionAndOnlyWhenDue)
{
    Testing::ManualClock clock;
    QStringList ran;
    Delay delay;
    delay.start(5s, [&] { ran << u"replaced"_s; });
    delay.start(8s, [&] {
        ran << u"first"_s;
        delay.start(1s, [&] { ran << u"second"_s; });
    });

    clock.advance(7999ms);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(delay.isPending());

    // Now 9 s have passed in all: the first action falls due at 8 s and starts the second, due at
    // 9 s, so a single advance must run both.
    clock.advance(1001ms);
    EXPECT_EQ(ran, (QStringList{u"first"_s, u"second"_s}));
    EXPECT_FALSE(delay.isPending());
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(Clock, realDelaysEndWithTheirOwnerAndLeaveNothingBehind)
{
    auto owner = std::make_unique<QObject>();
    auto delay = std::make_unique<Delay>();
    QObject survivor;
    bool isDone = false;

    after(2ms, owner.get(), [] { ADD_FAILURE() << "Its owner is gone"; });
    delay->start(0ms, [&] {
        // The action destroys the Delay that is running it, and still needs its captures on the
        // next line.
        delay.reset();
        after(5ms, &survivor, [&] { isDone = true; });
    });
    owner.reset();

    EXPECT_TRUE(Testing::eventually([&] { return isDone; }));
    EXPECT_TRUE(survivor.children().isEmpty());
}

/*
 * Measures elapsed time for work that is awaited by polling or repeated for a median.
 */
#include "benchmarks/support/Timing.h"

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace Bench {

double secondsUntil(const std::function<void()>& action, const std::function<bool()>& condition)
{
    constexpr qint64 longestAnswerMs = 60'000;
    QElapsedTimer timer;
    timer.start();
    action();
    while (!condition()) {
        if (timer.hasExpired(longestAnswerMs))
            qFatal("The program did not answer");
        // The condition is polled, so the result can be late by this pause or a little more.
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    return double(timer.nsecsElapsed()) / 1e9;
}

double medianSeconds(int repetitions, const std::function<void()>& work, const std::function<void()>& after)
{
    std::vector<double> seconds;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        QElapsedTimer timer;
        timer.start();
        work();
        seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
        // Runs after the time is taken, so clearing up is not counted.
        if (after)
            after();
    }
    // Places the middle value without a full sort; of four values it is the third. `repetitions`
    // must be at least 1.
    std::ranges::nth_element(seconds, seconds.begin() + qsizetype(seconds.size() / 2));
    return seconds[seconds.size() / 2];
}

} // namespace Bench

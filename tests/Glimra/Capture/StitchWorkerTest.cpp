#include "Glimra/Capture/Scroll/StitchWorker.h"

#include "tests/support/ScrollingPage.h"
#include "tests/support/Testing.h"

using namespace std::chrono_literals;

namespace Glimra {
namespace {

TEST(StitchWorker, AWideAreaMayNotGrowAsLong)
{
    const std::pair<int, int> caps[] = {
        {0, 30'000}, {3333, 30'000}, {3334, 29'994}, {10'000, 10'000}, {600'000'000, 1}};
    for (const auto& [width, rows] : caps)
        EXPECT_EQ(StitchWorker(width).maxHeight(), rows) << width;
}

TEST(StitchWorker, PreviewsFollowGrowthAtMostEveryQuarterSecond)
{
    const Testing::ScrollingPage page({1000, 300}, 1000);
    StitchWorker worker(1000);
    const struct {
        int scrolled;
        std::chrono::milliseconds time;
        int previewWidth;
    } frames[] = {{0, 0ms, 334}, {20, 250ms, 0}, {40, 251ms, 334}, {40, 1s, 0},
                  {10, 2s, 0},   {900, 3s, 0},   {60, 3s, 334}};
    for (const auto& [scrolled, time, previewWidth] : frames)
        EXPECT_EQ(worker.add(page.at(scrolled), StitchWorker::Time(time)).preview.width(), previewWidth) << scrolled;
}

} // namespace
} // namespace Glimra

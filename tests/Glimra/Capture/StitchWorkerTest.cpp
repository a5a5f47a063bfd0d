/*
 * Checks the stitching by itself, with frames added directly and a clock the test sets: how long a
 * picture may grow, when a step brings a preview, and what is handed over at the end.
 */
#include "Glimra/Capture/Scroll/StitchWorker.h"

#include "tests/support/ScrollingPage.h"
#include "tests/support/Testing.h"

using namespace std::chrono_literals;

namespace Glimra {
namespace {

TEST(StitchWorker, AWideAreaMayNotGrowAsLong)
{
    // The values fit a limit of 100 million pixels, held between 1 and 30,000 rows: 100,000,000 /
    // 3334 gives 29,994. A width of 0 must not be divided by.
    const std::pair<int, int> caps[] = {{0, 30'000},    {1000, 30'000},   {3333, 30'000},
                                        {3334, 29'994}, {10'000, 10'000}, {600'000'000, 1}};
    for (const auto& [width, rows] : caps)
        EXPECT_EQ(StitchWorker({}, width).maxHeight(), rows) << width;
}

TEST(StitchWorker, PreviewsFollowGrowthAtMostEveryQuarterSecondFromWhenTheLastWasReady)
{
    const Testing::ScrollingPage page({1000, 300}, 1000);
    std::chrono::milliseconds time{};
    // Every look at the clock finds it 10 ms later, as if making the preview took that long.
    StitchWorker worker({}, 1000, [&time] { return StitchWorker::Time(std::exchange(time, time + 10ms)); });
    // A preview width of 0 means none was made. The first is ready at 10 ms, so 260 ms is just 250
    // later and still too soon, while 261 is late enough. The later zeros come from frames that
    // add no rows: 40 and 10 are already covered, and 900 overlaps nothing.
    const struct {
        int scrolled;
        std::chrono::milliseconds time;
        int previewWidth;
    } frames[] = {{0, 0ms, 334}, {20, 260ms, 0}, {40, 261ms, 334}, {40, 1s, 0},
                  {10, 2s, 0},   {900, 3s, 0},   {60, 3s, 334}};
    for (const auto& [scrolled, at, previewWidth] : frames) {
        time = at;
        EXPECT_EQ(worker.add(page.at(scrolled)).preview.width(), previewWidth) << scrolled;
    }
}

TEST(StitchWorker, HandsOverThePictureInTheDisplaysColourSpaceAndForgetsIt)
{
    const Testing::ScrollingPage page({200, 300}, 500);
    StitchWorker worker(QColorSpace::DisplayP3, 200);
    EXPECT_TRUE(worker.takePicture().isNull());

    worker.add(page.at(0));
    const StitchWorker::Step step = worker.add(page.at(100));
    EXPECT_EQ(step.outcome, Fennimor::StitchOutcome(Fennimor::StitchOutcome::appended, 100));
    EXPECT_EQ(step.height, 400);
    EXPECT_EQ(step.direction, Fennimor::ScrollDirection::down);

    QImage picture = worker.takePicture();
    EXPECT_EQ(picture.colorSpace(), QColorSpace(QColorSpace::DisplayP3));
    // This drops only the tag and converts no pixels, so the picture can be compared with the
    // untagged page.
    picture.setColorSpace({});
    EXPECT_TRUE(picture == page.between(0, 100));
    EXPECT_TRUE(worker.takePicture().isNull());
}

} // namespace
} // namespace Glimra

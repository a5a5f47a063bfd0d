#include "Glimra/Capture/Scroll/StitchWorker.h"

#include "Glimra/Common/Jobs.h"
#include "Platform/PerApplication.h"

#include <malloc.h>

using namespace std::chrono_literals;
using Fennimor::StitchOutcome;

namespace Glimra {
namespace {

constexpr int segmentCount = 8;
constexpr qint64 byteBudget = 400'000'000;
constexpr int heightCap = 30'000;

constexpr int previewWidth = 336;
/// Four rows for each that the controls show at scale 2. Without a limit, a narrow capture would be its own preview,
/// tens of megabytes made four times a second and then reduced on the GUI thread.
constexpr int previewHeight = 1360;
constexpr auto previewInterval = 250ms;

int maxHeightFor(int width)
{
    const qint64 bytesPerRow = width * qint64(sizeof(QRgb));
    return bytesPerRow > 0 ? int(std::min<qint64>(byteBudget / bytesPerRow, heightCap)) : heightCap;
}

} // namespace

StitchWorker::StitchWorker(const QColorSpace& colorSpace, int width, Clock clock)
    : stitcher_(maxHeightFor(width), segmentCount)
    , colorSpace_(colorSpace)
    , clock_(std::move(clock))
{}

QThreadPool& StitchWorker::queue()
{
    // A thread of its own: behind the readings in the common pool, frames would wait until the page had moved too far.
    struct Queue : SerialQueue {};
    return Platform::perApplication<Queue>();
}

StitchWorker::Step StitchWorker::add(const Fennimor::StitchFrame& frame)
{
    Step step{.outcome = stitcher_.add(frame), .height = stitcher_.height(), .direction = stitcher_.direction()};
    if (mayShowGrowth(step.outcome)) {
        if (const Time now = clock_(); !lastPreview_ || now - *lastPreview_ > previewInterval) {
            step.preview = inColorSpace(stitcher_.previewImage(previewWidth, previewHeight));
            // Counted from when it was ready, so that a slow preview leaves the stitching its time.
            lastPreview_ = clock_();
        }
    }
    return step;
}

QImage StitchWorker::takePicture()
{
    QImage picture = inColorSpace(stitcher_.takeImage());
    clear();
    return picture;
}

void StitchWorker::clear()
{
    stitcher_ = Fennimor::ScrollStitcher(maxHeight(), segmentCount);
    // The rows lay in many blocks of middling size, which the allocator would keep for itself.
    malloc_trim(0);
}

QImage StitchWorker::inColorSpace(QImage picture) const
{
    if (colorSpace_.isValid() && !picture.isNull())
        picture.setColorSpace(colorSpace_);
    return picture;
}

bool StitchWorker::mayShowGrowth(StitchOutcome outcome) const
{
    return outcome.kind == StitchOutcome::started || outcome.kind == StitchOutcome::appended
           || outcome.kind == StitchOutcome::limitReached;
}

} // namespace Glimra

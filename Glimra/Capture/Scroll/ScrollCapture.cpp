/*
 * Turns a stream of frames into one picture. Each frame goes into `output_`, and a queued call to
 * `stitchNext()` passes one at a time to the worker's queue; its result updates the panels and
 * fetches the next. The panels, a failure and the drained stream all end the capture through
 * `end()`, which has the picture delivered or dropped. The object goes away only when it is ending
 * and its stream is gone.
 */
#include "Glimra/Capture/Scroll/ScrollCapture.h"

#include "Glimra/Delivery/Library.h"
#include "Glimra/Delivery/Output.h"
#include "Glimra/Delivery/Receipt.h"

using Fennimor::StitchFrame;
using Fennimor::StitchOutcome;

namespace Glimra {
namespace {

using Hint = ScrollProgress::Hint;

// An empty result lets `apply()` keep the hint that already shows.
std::optional<Hint> hintAfter(StitchOutcome outcome)
{
    switch (outcome.kind) {
    case StitchOutcome::appended:
        return Hint::going;
    case StitchOutcome::scrolledBack:
        return Hint::back;
    case StitchOutcome::lostTrack:
        return Hint::tooFast;
    case StitchOutcome::limitReached:
        return Hint::full;
    case StitchOutcome::started:
    case StitchOutcome::unchanged:
    case StitchOutcome::sizeMismatch:
        break;
    }
    return std::nullopt;
}

} // namespace

// The stream takes the area in the display's points, the panels in screen coordinates: x 100 on a
// display that begins at 1440 becomes 1540 for them.
ScrollCapture::ScrollCapture(Platform::ScreenCapture& screen, const QRectF& area, const Platform::DisplayStill& still,
                             ShotSource source, QObject* parent)
    : QObject(parent)
    , scale_(still.scale)
    , source_(std::move(source))
    , progress_{.width = int(area.width())}
    , panels_(area.translated(still.frame.topLeft()), still.frame, progress_)
    , worker_(std::make_shared<StitchWorker>(still.image.colorSpace(), still.pixelsOf(area).width()))
{
    connect(&panels_, &ScrollPanels::endRequested, this, &ScrollCapture::end);

    // Runs on the stream's thread, so it touches only the locked output and leaves the stitching
    // to this object's thread.
    const auto takeFrame = [this](const QImage& frame) {
        output_.feed(frame);
        QMetaObject::invokeMethod(this, &ScrollCapture::stitchNext, Qt::QueuedConnection);
    };
    stream_ = screen.stream(still, area,
                            {.started = [this] { didStart(); },
                             .frame = takeFrame,
                             .ended = [this](std::error_code error) { streamEnded(error); }});
}

void ScrollCapture::end(bool done)
{
    // The panels and the stream may both ask for the end; the first request decides whether the
    // picture is kept.
    if (std::exchange(isEnding_, true))
        return;
    panels_.dismiss();
    output_.finish();
    stitching_.reset();
    stopStream();
    emit ended();
    if (!done)
        discard();
    else if (hasStarted_ || !stream_)
        finish();
    else
        // Nothing can have been stitched: whether that is worth a notice, or a failure is, the stream tells.
        finishLater_ = Library::shared().track();
    removeOnceSettled();
}

void ScrollCapture::didStart()
{
    hasStarted_ = true;
    // `end()` came while the stream was starting and had to leave it. The flag is set above
    // because `stopStream()` resets only a stream that has started.
    if (isStopping_)
        stopStream();
    if (std::exchange(finishLater_, std::nullopt))
        finish();
    removeOnceSettled();
}

void ScrollCapture::streamEnded(std::error_code error)
{
    // Cleared first: `end()` reads a null stream as nothing left to wait for, and
    // `removeOnceSettled()` needs it null.
    stream_.reset();
    const bool finishesLater = std::exchange(finishLater_, std::nullopt).has_value();
    if (error) {
        // Also when the capture has ended meanwhile: the user learns why nothing could have come of it.
        Receipt::report(error);
        // Does nothing if the capture is already ending. `finish()` is skipped then too, so the
        // error is not followed by a notice that nothing was captured.
        end(false);
    } else if (finishesLater) {
        finish();
    } else {
        // What still waits is stitched first; then the capture ends as with Done.
        output_.finish();
        stitchNext();
    }
    removeOnceSettled();
}

void ScrollCapture::stitchNext()
{
    // A call that comes while a frame is being stitched can be dropped, since the end of that job
    // calls here again.
    if (isEnding_ || stitching_)
        return;
    const std::optional<StitchFrame> frame = output_.next();
    if (!frame) {
        if (output_.isDrained())
            end(true);
        return;
    }

    stitching_ = runInBackground(
        this, [worker = worker_, frame = *frame](const Cancellation&) { return worker->add(frame); },
        [this](const StitchWorker::Step& step) {
            // Must come before `stitchNext()`, which returns at once while a job is set.
            stitching_.reset();
            apply(step);
            stitchNext();
        },
        StitchWorker::queue());
}

void ScrollCapture::apply(const StitchWorker::Step& step)
{
    // From pixels to points: 3000 rows at scale 2 show as 1500.
    progress_.height = int(step.height / scale_);
    progress_.goesUp = step.direction == Fennimor::ScrollDirection::up;
    if (!step.preview.isNull())
        progress_.preview = step.preview;
    progress_.hint = hintAfter(step.outcome).value_or(progress_.hint);
    panels_.setProgress(progress_);

    if (step.outcome == StitchOutcome::limitReached)
        stopStream();
}

void ScrollCapture::stopStream()
{
    isStopping_ = true;
    // One that is still starting is stopped once it runs, so that a failure to start it is not lost.
    if (hasStarted_)
        stream_.reset();
}

void ScrollCapture::finish()
{
    auto takePicture = [worker = worker_](const Cancellation&) { return worker->takePicture(); };
    Library& library = Library::shared();
    // Holds copies, because the capture may be deleted before the picture is ready. `pending`
    // keeps quitting on hold until the callback is gone.
    const auto keep = [scale = scale_, source = source_, pending = library.track()](QImage picture) {
        if (picture.isNull())
            Receipt::showNotice(tr("Nothing was captured. Scroll the selected area, then press Done."));
        else
            Output::deliver({std::move(picture), scale}, DeliveryAction::edit, source);
    };
    // The queue runs one call after the other, so the picture is taken only after a frame that is
    // still being stitched there.
    runInBackground(&library, std::move(takePicture), keep, StitchWorker::queue()).detach();
}

void ScrollCapture::discard()
{
    // Queued rather than called here, so that it cannot run into an `add()`. The shared pointer
    // keeps the worker alive until then.
    StitchWorker::queue().start([worker = worker_] { worker->clear(); });
}

void ScrollCapture::removeOnceSettled()
{
    // Deferred, since `end()` may be running inside a signal of `panels_`, which is a member.
    if (isEnding_ && !stream_)
        deleteLater();
}

} // namespace Glimra

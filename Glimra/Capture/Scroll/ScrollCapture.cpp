#include "Glimra/Capture/Scroll/ScrollCapture.h"

#include "Glimra/Delivery/Library.h"
#include "Glimra/Delivery/Output.h"
#include "Glimra/Delivery/Receipt.h"
#include "Platform/Clock.h"

using Fennimor::StitchFrame;
using Fennimor::StitchOutcome;

namespace Glimra {
namespace {

using Hint = ScrollProgress::Hint;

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

ScrollCapture::ScrollCapture(Platform::ScreenCapture& screen, const QRectF& area, const Platform::DisplayStill& still,
                             ShotSource source, QObject* parent)
    : QObject(parent)
    , scale_(still.scale)
    , source_(std::move(source))
    , progress_{.width = int(area.width())}
    , panels_(area.translated(still.frame.topLeft()), still.frame, progress_)
    , worker_(std::make_shared<StitchWorker>(still.pixelsOf(area).width()))
{
    connect(&panels_, &ScrollPanels::endRequested, this, &ScrollCapture::end);

    const auto takeFrame = [this](const QImage& frame) {
        output_.feed(frame);
        QMetaObject::invokeMethod(this, &ScrollCapture::stitchNext, Qt::QueuedConnection);
    };
    stream_ = screen.stream(still, area, {takeFrame, [this](std::error_code error) { streamEnded(error); }});
}

void ScrollCapture::end(bool done)
{
    if (std::exchange(isEnding_, true))
        return;
    panels_.dismiss();
    stream_.reset();
    stitching_.reset();
    if (done)
        finish();
    else
        discard();
    emit ended();
}

void ScrollCapture::streamEnded(std::error_code error)
{
    if (error)
        Receipt::report(error);
    end(!error);
}

void ScrollCapture::stitchNext()
{
    if (isEnding_ || stitching_)
        return;
    const std::optional<StitchFrame> frame = output_.next();
    if (!frame)
        return;

    stitching_ = runInBackground(
        this,
        [worker = worker_, frame = *frame, now = Platform::Clock::shared().steadyNow()](const Cancellation&) {
            return worker->add(frame, now);
        },
        [this](const StitchWorker::Step& step) {
            stitching_.reset();
            apply(step);
            stitchNext();
        },
        StitchWorker::queue());
}

void ScrollCapture::apply(const StitchWorker::Step& step)
{
    progress_.height = int(step.height / scale_);
    progress_.goesUp = step.direction == Fennimor::ScrollDirection::up;
    progress_.hint = hintAfter(step.outcome).value_or(progress_.hint);
    if (!step.preview.isNull())
        progress_.preview = step.preview;
    panels_.setProgress(progress_);

    if (step.outcome == StitchOutcome::limitReached)
        stream_.reset();
}

void ScrollCapture::finish()
{
    // The user saw these before pressing Done, so they belong to the picture.
    std::vector<StitchFrame> waiting;
    while (std::optional<StitchFrame> frame = output_.next())
        waiting.push_back(*std::move(frame));

    auto makePicture = [worker = worker_, waiting = std::move(waiting)](const Cancellation&) mutable {
        return worker->finish(std::move(waiting));
    };
    Library& library = Library::shared();
    const auto keep = [scale = scale_, source = source_, pending = library.track()](QImage picture) {
        if (picture.isNull())
            Receipt::showNotice(tr("Nothing was captured. Scroll the selected area, then press Done."));
        else
            Output::deliver({std::move(picture), scale}, DeliveryAction::edit, source);
    };
    runInBackground(&library, std::move(makePicture), keep, StitchWorker::queue()).detach();
}

void ScrollCapture::discard()
{
    StitchWorker::queue().start([worker = worker_] { worker->clear(); });
}

} // namespace Glimra

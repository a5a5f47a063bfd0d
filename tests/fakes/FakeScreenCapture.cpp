/*
 * Answers capture requests from the object's own lists instead of a real screen. Stills, shots and
 * stream starts pass through answerLater(), which posts the reply to the event loop or keeps it
 * until answer(). A reply reads the fields when it runs, so a test can still change the outcome
 * after the request. The caller owns a stream, while stream_ only points at the latest one,
 * through which frames and endings reach its handlers.
 */
#include "FakeScreenCapture.h"

#include <QPointer>

#include <thread>
#include <vector>

using namespace Platform;

namespace Testing {

// A QObject so that answerLater() can notice its destruction. The source is held weakly because
// either of the two may be destroyed first.
class FakeScreenCapture::Stream final : public QObject, public FrameStream {
public:
    Stream(FakeScreenCapture* source, Handlers handlers)
        : source(source)
        , handlers(std::move(handlers))
    {}

    ~Stream() override
    {
        // A newer stream may have taken the place already, and destroying the older one must not
        // clear it.
        if (source && source->stream_ == this)
            source->stream_ = nullptr;
    }

    QPointer<FakeScreenCapture> source;
    Handlers handlers;
};

FakeScreenCapture::FakeScreenCapture()
{
    // The qualified name matters: the member displays() reads displayStills, which is still empty
    // here.
    for (const Display& display : Platform::displays())
        displayStills.append(greyStill(display));
}

FakeScreenCapture::~FakeScreenCapture() = default;

DisplayStill FakeScreenCapture::greyStill(const Display& display)
{
    QImage image(display.pixels().size(), QImage::Format_RGB32);
    image.fill(Qt::gray);
    return {display.id, display.frame, display.scale, image};
}

void FakeScreenCapture::answer()
{
    // The list is emptied before the replies run, so a request made by a reply while `hangs` is
    // set waits for the next answer() and does not change the list being walked.
    for (const auto& reply : std::exchange(heldBack_, {}))
        reply();
}

void FakeScreenCapture::loseDisplay(quint32 id)
{
    // The still goes before the signal, so that a listener calling displays() sees the new list.
    // The stream ends whichever display it was showing.
    displayStills.removeIf([id](const DisplayStill& still) { return still.displayID == id; });
    emit displaysChanged();
    endStream();
}

void FakeScreenCapture::sendFrame(const QImage& frame)
{
    // The join lets a test check the effect right after the call. A frame handler that waits for
    // the calling thread would therefore block forever.
    if (stream_)
        std::thread(stream_->handlers.frame, frame).join();
}

void FakeScreenCapture::endStream(std::error_code reason)
{
    // Both the pointer and the handler are taken out before the call: isStreaming() is already
    // false inside the handler, and the handler may destroy the stream.
    if (Stream* stream = std::exchange(stream_, nullptr))
        std::exchange(stream->handlers.ended, {})(reason);
}

QList<Display> FakeScreenCapture::displays() const
{
    QList<Display> result;
    for (const DisplayStill& still : displayStills)
        result.append(still.display());
    return result;
}

void FakeScreenCapture::stills(QObject* receiver, Handler<QList<DisplayStill>> done, StillWork eachRead,
                               RowsWork eachRows)
{
    answerLater(receiver, [this, done = std::move(done), eachRead = std::move(eachRead),
                           eachRows = std::move(eachRows)] {
        if (error || displayStills.isEmpty())
            return done(error ? error : CaptureError::noDisplay, {});
        if (eachRows && rowsPerBand > 0) {
            // From the bottom up, some at once: the bands may come in any order.
            std::vector<std::jthread> work;
            for (const DisplayStill& still : std::as_const(displayStills)) {
                // With 10 rows in bands of 4 the tops are 8, 4 and 0, and the band at 8 has only 2
                // rows.
                for (int top = (still.image.height() - 1) / rowsPerBand * rowsPerBand; top >= 0; top -= rowsPerBand) {
                    const int rows = std::min(rowsPerBand, still.image.height() - top);
                    DisplayStill band = still;
                    // The band borrows the still's pixels without copying them. The threads are
                    // joined at the end of the block, before displayStills can change, so work
                    // that keeps a band for longer must copy it.
                    band.image = QImage(still.image.constBits() + qsizetype(top) * still.image.bytesPerLine(),
                                        still.image.width(), rows, still.image.bytesPerLine(), still.image.format());
                    work.emplace_back(eachRows, std::move(band), top);
                }
            }
        }
        if (eachRead) {
            std::vector<std::jthread> work;
            for (const DisplayStill& still : std::as_const(displayStills))
                work.emplace_back(eachRead, still);
        }
        done({}, displayStills);
    });
}

void FakeScreenCapture::shot(const WindowOnScreen& window, bool shadow, const WindowSeen& /*seen*/, QObject* receiver,
                             Handler<WindowShot> done)
{
    answerLater(receiver, [this, window, shadow, done = std::move(done)] {
        if (error || !windowsOnScreen.contains(window))
            return done(error ? error : CaptureError::windowGone, {});

        const double scale = displayStills.value(0).scale;
        // A frame of 100 by 50 points with its shadow grows by 20 on each side to 140 by 90, which
        // at scale 2 gives 280 by 180 pixels.
        const QRectF place = window.frame + QMarginsF(1, 1, 1, 1) * (shadow ? shadowReach : 0);
        QImage image((place.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        done({}, {image, scale, place});
    });
}

std::unique_ptr<FrameStream> FakeScreenCapture::stream(const DisplayStill& still, const QRectF& /*area*/,
                                                       FrameStream::Handlers handlers)
{
    auto stream = std::make_unique<Stream>(this, std::move(handlers));
    stream_ = stream.get();
    // The stream is its own receiver, so destroying it before the answer drops the reply.
    answerLater(stream_, [this, stream = stream_, display = still.display()] {
        if (error || !displays().contains(display)) {
            if (stream_ == stream)
                stream_ = nullptr;
            std::exchange(stream->handlers.ended, {})(error ? error : CaptureError::noDisplay);
        } else if (auto started = std::exchange(stream->handlers.started, {})) {
            started();
        }
    });
    return stream;
}

// The receiver is checked when the reply runs, not when it is asked for. The queued call keeps a
// reply from running inside the request itself. `hangs` counts at the time of the request:
// clearing it later does not release what is already held back.
void FakeScreenCapture::answerLater(QObject* receiver, std::function<void()> reply)
{
    auto guarded = [receiver = QPointer(receiver), reply = std::move(reply)] {
        if (receiver)
            reply();
    };
    if (hangs)
        heldBack_.emplace_back(std::move(guarded));
    else
        QMetaObject::invokeMethod(this, std::move(guarded), Qt::QueuedConnection);
}

} // namespace Testing

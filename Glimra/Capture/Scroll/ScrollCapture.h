#pragma once

#include "Glimra/Capture/Scroll/FrameOutput.h"
#include "Glimra/Capture/Scroll/ScrollPanels.h"
#include "Glimra/Capture/Scroll/StitchWorker.h"
#include "Glimra/Common/Jobs.h"
#include "Glimra/Delivery/ShotSource.h"
#include "Platform/Screen/ScreenCapture.h"

namespace Glimra {

/// One running scroll capture: it streams an area while the user scrolls the page below, and has the frames stitched
/// into one tall shot.
///
/// It outlives its end while its stream is still starting: that stream is stopped once it runs, and a failure to
/// start it is still reported. Then it deletes itself.
class ScrollCapture : public QObject {
    Q_OBJECT

public:
    /// Starts at once. The area is in the display's own points. The still is not kept.
    ScrollCapture(Platform::ScreenCapture& screen, const QRectF& area, const Platform::DisplayStill& still,
                  ShotSource source, QObject* parent = nullptr);

    /// Ends the capture, once. With `done` the picture goes to the history and the editor, and quitting waits for that.
    void end(bool done);
    bool isEnding() const { return isEnding_; }

    const ScrollProgress& progress() const { return progress_; }

signals:
    /// The capture is over, and another may start.
    void ended();

private:
    void didStart();
    void streamEnded(std::error_code error);
    void stitchNext();
    void apply(const StitchWorker::Step& step);
    void stopStream();
    void finish();
    void discard();
    void removeOnceSettled();

    double scale_;
    ShotSource source_;
    ScrollProgress progress_;
    ScrollPanels panels_;
    FrameOutput output_;
    std::shared_ptr<StitchWorker> worker_; ///< Belongs to its queue, where it may outlive the capture.
    std::optional<Job> stitching_; ///< Of one frame.
    bool isEnding_ = false;
    bool hasStarted_ = false; ///< The stream runs, or ran.
    bool isStopping_ = false;
    /// Done came while the stream was starting. Quitting waits for it.
    std::optional<std::shared_ptr<void>> finishLater_;
    std::unique_ptr<Platform::FrameStream> stream_; ///< Last, since its thread feeds `output_` until it is gone.
};

} // namespace Glimra

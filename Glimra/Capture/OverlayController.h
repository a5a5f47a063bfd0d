#pragma once

#include "Glimra/Capture/Overlay/OverlayView.h"
#include "Glimra/Common/Panels/OverlayPanel.h"
#include "Platform/Clock.h"

#include <QEvent>

#include <variant>

namespace Glimra {

class FirstFrames;
class ScrollCapture;

/// Runs the captures, one at a time: it freezes the displays, covers each with an overlay, watches for what would pull
/// the ground from under them, and hands the finished shot on.
class OverlayController : public QObject {
    Q_OBJECT

public:
    struct WholeScreen {};
    struct LastArea {};
    /// What a capture command asks for.
    using Start = std::variant<ShotMode, WholeScreen, LastArea>;

    /// Readies a window for each display, so that the first capture is as quick as the later ones.
    explicit OverlayController(Platform::ScreenCapture& screen);
    ~OverlayController() override;

    /// Does nothing while a capture is running.
    void start(Start request);
    /// Ends the capture without a shot.
    void close();
    /// Ends the capture for a reason that is not the user's. A shot with marks, or what a scroll capture has
    /// stitched, goes to the editor.
    void finishOrClose();

    bool isRunning() const;
    /// How long after a capture `idle()` comes: five minutes, or the seconds in `GLIMRA_IDLE_SECONDS`.
    static Platform::Duration idleTime();
    /// One for each display, once the stills are there.
    QList<OverlayView*> views() const;
    /// The one that took over from the overlays, or null.
    const ScrollCapture* scrollCapture() const { return scroll_; }

signals:
    /// A capture was asked for, but the screen cannot be recorded.
    void permissionMissing();
    /// A shot was finished, or an area went to text reading.
    void shotTaken();
    /// No capture has run for `idleTime()`, and the screen's capture and the overlay panels have been told to rest.
    void idle();

private:
    struct Session;
    struct PointerOnCurtain;

    void raiseCurtains();
    void takeFromCurtain(const PointerOnCurtain& event);
    void handOn(const PointerOnCurtain& event);
    void lowerCurtains();
    void didCapture(const QList<Platform::DisplayStill>& stills, Start request);
    void didFail(std::error_code error);
    void addOverlay(const Platform::DisplayStill& still, ShotMode mode);
    OverlayPanel& panelFor(const Platform::Display& display);
    void prepareForDisplays();
    void stopFirstFrames();

    OverlayView* markingView() const;
    void focus(OverlayView& view);
    void setOthersAside(const OverlayView& except);
    void deliver(const OverlayView::Shot& shot, DeliveryAction action);
    void readText(const Dorravan::ShotDocument& document);
    void startScrolling(const QRectF& area, const Platform::DisplayStill& still);
    void countFirstRunDone();
    ShotSource source(const OverlayView::Shot& shot) const;

    void watch();
    void screensChanged();
    void reclaimKey();
    void awaitIdleness();

    Platform::ScreenCapture& screen_;
    std::vector<std::unique_ptr<OverlayPanel>> panels_; ///< Hidden between captures.
    std::unique_ptr<Session> session_;
    /// The last capture's, which may still be drawing after its session has ended.
    std::shared_ptr<FirstFrames> firstFrames_;
    ScrollCapture* scroll_ = nullptr; ///< A child, which removes itself once it has ended.
    Platform::Delay idleness_;
};

} // namespace Glimra

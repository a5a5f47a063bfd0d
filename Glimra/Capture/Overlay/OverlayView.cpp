// The way of one display through a capture: from aiming to a selection or a window, into marking, and out.

#include "Glimra/Capture/Overlay/OverlayView.h"

#include "Glimra/Capture/Overlay/FrameView.h"
#include "Glimra/Capture/Overlay/LoupeView.h"
#include "Glimra/Capture/Overlay/OverlayControls.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Common/Widgets/AccessibleRole.h"
#include "Glimra/Delivery/Receipt.h"
#include "Glimra/Marking/Canvas/MarkCanvas.h"
#include "Glimra/Marking/Controls/ModeBar.h"
#include "Platform/Accessibility.h"
#include "Platform/Screen/Pointer.h"

#include <QGuiApplication>

using Dorravan::ShotDocument;

namespace Glimra {

// The loupe is given `still_.image`, not the parameter's, which has been moved from by then. This
// relies on `still_` being declared before `loupe_`.
OverlayView::OverlayView(Platform::ScreenCapture& screen, Platform::DisplayStill still,
                         QList<Platform::WindowOnScreen> windows, ShotMode mode)
    : screen_(screen)
    , still_(std::move(still))
    , windows_(std::move(windows))
    , mode_(mode)
    , heldBefore_(Platform::HeldButtons::ask())
    , frameView_(new FrameView(this))
    , loupe_(new LoupeView(still_.image, this))
    , modeBar_(new ModeBar(mode, this))
{
    setAccessibleRole(*this, QAccessible::Grouping);
    setAccessibleName(tr("Select an area of the screen"));
    // Qt no longer clears what lies behind, so painting has to cover every pixel of the region it
    // is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Without this, moves would arrive only while a button is down, and aiming needs them before
    // that.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);

    frameView_->setGeometry(QRectF(bounds()).toAlignedRect());
    loupe_->hide();
    modeBar_->setShadow(OverlayControls::shadow);
    modeBar_->installEventFilter(this);
    connect(modeBar_, &ModeBar::modePicked, this, &OverlayView::setMode);
    connect(modeBar_, &ModeBar::wholeScreenRequested, this, &OverlayView::selectWholeDisplay);
    connect(modeBar_, &ModeBar::cancelRequested, this, &OverlayView::closeRequested);
    updateModeBar();
}

OverlayView::~OverlayView() = default;

void OverlayView::setMode(ShotMode mode)
{
    // `last` is a request, not a state to stay in: `restoreLastArea` comes back here with `area`,
    // so it is not stored and the calls end.
    if (mode == ShotMode::last) {
        restoreLastArea();
        return;
    }
    mode_ = mode;
    hidePointerFeedback();
    updateModeBar();
    // Aims again from where the pointer rests, so that the new mode's feedback shows without a
    // move of the mouse.
    if (pointer_)
        movePointer(*pointer_);
}

void OverlayView::select(const Rect& rect)
{
    // A rectangle off this display clears the selection, and the layout still runs to show that.
    selection_ = onDisplay(rect);
    layoutSelection();
    if (!selection_)
        return;

    Prefs::shared().setLastArea(*selection_, still_.displayID);
    // Holds the whole still and only marks the selection as its crop, so `reshapeSelection` can
    // later widen it again.
    ShotDocument document(still_.image, still_.scale, {.crop = selection_});
    if (mode_ == ShotMode::text)
        emit textAreaSelected(document);
    else if (mode_ == ShotMode::scroll)
        emit scrollAreaSelected(*selection_);
    else
        startMarking(std::move(document));
}

void OverlayView::restoreLastArea()
{
    const auto stored = Prefs::shared().lastArea(still_.displayID);
    // The stored area is cut to the display as it is now, which may be smaller than when it was
    // stored. If too little remains, the mode stays as it was.
    const auto area = stored ? onDisplay(*stored) : std::nullopt;
    if (!isLargeEnough(area)) {
        Platform::Accessibility::shared().beep();
        return;
    }
    setMode(ShotMode::area);
    select(*area);
}

void OverlayView::setAside()
{
    phase_ = Aside{};
    selection_.reset();
    stopWork();
    hidePointerFeedback();
    updateModeBar();
}

void OverlayView::finish(DeliveryAction action, Force force)
{
    if (!model_)
        return;
    if (force == Force::no && isAButtonHeld()) {
        Platform::Accessibility::shared().beep();
        return;
    }

    // Must come before the document is read below, so that text still being typed is part of the
    // shot.
    model_->finishText();
    const Point corner = still_.frame.topLeft();
    const Rect shown = shotRect().intersection(bounds());
    if ((action == DeliveryAction::copy || action == DeliveryAction::save) && !shown.isEmpty())
        Receipt::setPendingFlightSource(shown.offsetBy(corner));
    const auto window = windowShot_ ? std::optional(windowShot_->window) : std::nullopt;
    // Rectangles here count from the display's corner, the receiver's from the desktop's. On a
    // display at (1920, 0), a selection at (100, 50) goes out as (2020, 50).
    emit finished({model_->document(), window, still_.display(), shotRect().offsetBy(corner)}, action);
}

bool OverlayView::isAButtonHeld()
{
    // Once the overlay shows, every press comes to a window of ours. Asking the server now would wait for it to take in
    // the frames of every display: 5 to 11 ms on two 4K monitors.
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return true;
    // A button held since before, over another program, is let go there.
    return heldBefore_.areAnyDown() && Platform::isMouseButtonDown();
}

void OverlayView::escape()
{
    // The flag is touched only when there are marks. The first Esc sets it and warns; the next
    // finds it set and closes.
    if (hasMarks() && !std::exchange(warnedAboutMarks_, true))
        controls_->warnAboutMarks();
    else
        emit closeRequested();
}

void OverlayView::stopWork()
{
    // Destroying the receiver is what drops the picture that is on its way.
    windowRequest_.reset();
    if (controls_)
        controls_->stopSearch();
}

bool OverlayView::isLargeEnough(const std::optional<Rect>& rect)
{
    // Whole pixels at a fractional scale add up to four points only nearly.
    constexpr double tolerance = 1e-6;
    // At scale 1.5, six pixels from 7 to 13 reach from 4.667 to 8.667 points, and the difference
    // may come out a hair below 4.
    return rect && std::min(rect->width(), rect->height()) >= smallestSide - tolerance;
}

std::optional<OverlayView::Rect> OverlayView::onDisplay(const Rect& rect) const
{
    const Rect part = rect.intersection(bounds());
    if (part.isNull())
        return std::nullopt;
    // Snapping to the still's pixels can leave nothing of a very thin part, hence the second test.
    const Rect aligned = part.snapped(still_.scale);
    return aligned.isEmpty() ? std::nullopt : std::optional(aligned);
}

void OverlayView::takeWindow(const Platform::WindowOnScreen& window)
{
    // Replaces the receiver of an earlier request, so only the window picked last can arrive.
    windowRequest_ = std::make_unique<QObject>();
    hidePointerFeedback();
    updateModeBar();
    screen_.shot(window, Prefs::shared().windowShadow(), seenOf(window), windowRequest_.get(),
                 [this, window](std::error_code error, const Platform::WindowShot& shot) {
                     // Given up before the result is handled, so that `isTakingWindow` is already
                     // false when the mode bar is updated. It is deleted later because its own
                     // callback is still running.
                     windowRequest_.release()->deleteLater();
                     didTakeWindow(window, error, shot);
                 });
}

Platform::WindowSeen OverlayView::seenOf(const Platform::WindowOnScreen& window) const
{
    const QPoint origin = still_.display().pixels().topLeft();
    const QRect inStill = window.pixels.translated(-origin);
    // Starts with the part on this display and takes away each window in front. With the display
    // at x = 1920, a window from 2000 to 2800 lies at 80 to 880 in the still. One in front from
    // 2600 to 3000 covers 680 onwards, which leaves 0 to 600 counted from the window's own corner.
    QRegion uncovered = QRegion(inStill) & still_.image.rect();
    for (const Platform::WindowOnScreen& front : windows_) {
        if (front.id == window.id)
            break;
        uncovered -= front.pixels.translated(-origin);
    }
    return {window.pixels, still_.image.copy(inStill), uncovered.translated(-inStill.topLeft())};
}

void OverlayView::didTakeWindow(const Platform::WindowOnScreen& window, std::error_code error,
                                const Platform::WindowShot& shot)
{
    // With a model there is already a shot being marked, as when the shadow was toggled, so the
    // failure is reported and that shot stays.
    if (error && model_) {
        Receipt::report(error);
    } else if (error) {
        emit failed(error);
    } else if (!hasMarks()) {
        // By way of the window's own corner, which may have been measured by another display's scale.
        const double ratio = shot.scale / still_.scale;
        // Both sides agree in pixels: a picture that starts 30 points left of the window at scale
        // 2 starts 40 points left at the still's 1.5, and either is 60 pixels.
        const Rect fromCorner = Rect(shot.place).offsetBy(-Point(window.frame.topLeft())).scaled(ratio);
        windowShot_ = {window, fromCorner.offsetBy(frameOf(window).topLeft())};
        startMarking({shot.image, shot.scale});
    }
}

void OverlayView::toggleShadow()
{
    Prefs::shared().setWindowShadow(!Prefs::shared().windowShadow());
    // With marks present, only the preference changes, since a new picture would start a new model
    // without them.
    if (windowShot_ && !hasMarks()) {
        controls_->closeMorePanel();
        takeWindow(windowShot_->window);
    }
}

void OverlayView::startMarking(ShotDocument document)
{
    phase_ = Marking{};
    hidePointerFeedback();
    updateModeBar();

    // The controls hold a plain reference to the model, so they have to go before it is replaced.
    controls_.reset();
    model_ = std::make_shared<MarkModel>(std::move(document), rememberedTool());
    connect(model_.get(), &MarkModel::toolChanged, this, [this] {
        rememberTool(model_->tool());
        // A tool picked by key finds the pointer at rest, and the loupe belongs to the colour tool alone.
        canvasPointer(model_->pointer());
    });

    canvas_ = std::make_unique<MarkCanvas>(model_, this);
    canvas_->setGeometry(frameView_->geometry());
    // Makes the picture cover its true size in the still's points: a window taken at scale 2 over
    // a still at 1.5 is zoomed by 1.333.
    canvas_->setZoom(model_->document().scale() / still_.scale);
    canvas_->setPictureOrigin(windowShot_ ? windowShot_->place.topLeft() : Point());
    canvas_->setLeavesHandlesFree(!windowShot_);
    // A new child starts on top of its siblings and would hide the frame, which draws the outline
    // and handles over the picture. The controls are created after it and so lie above.
    canvas_->stackUnder(frameView_);
    canvas_->installEventFilter(this);
    canvas_->show();
    connect(canvas_.get(), &MarkCanvas::pointerMoved, this, &OverlayView::canvasPointer);
    setFocusProxy(canvas_.get());

    controls_ = std::make_unique<OverlayControls>(*this, *model_, bounds(), windowShot_.has_value());
    connect(controls_.get(), &OverlayControls::finishRequested, this,
            [this](DeliveryAction action) { finish(action); });
    connect(controls_.get(), &OverlayControls::closeRequested, this, &OverlayView::escape);
    connect(controls_.get(), &OverlayControls::shadowToggleRequested, this, &OverlayView::toggleShadow);
    controls_->showAround(shotRect());
    // These controls are new and know of no earlier warning, while the flag outlasts them.
    if (warnedAboutMarks_)
        controls_->warnAboutMarks();
    emit markingStarted();
}

void OverlayView::reshapeSelection(const Rect& rect)
{
    const auto reshaped = onDisplay(rect);
    // Too small a rectangle is ignored, and the last good selection stays.
    if (!isLargeEnough(reshaped))
        return;
    selection_ = reshaped;
    model_->setCrop(*selection_);
    layoutSelection();
}

void OverlayView::applyCrop()
{
    // Left out of `reshapeSelection`, which changes the crop alone: this stores the area, moves
    // the controls to it and starts the search again.
    Prefs::shared().setLastArea(*selection_, still_.displayID);
    controls_->showAround(*selection_);
}

} // namespace Glimra

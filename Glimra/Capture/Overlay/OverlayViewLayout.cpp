// What the overlay shows of its state: the dimming, the frame, the mode bar, and the feedback under the pointer.

#include "Dorravan/Layout/Placement.h"
#include "Fennimor/Pixels/PixelRect.h"
#include "Glimra/Capture/Overlay/FrameView.h"
#include "Glimra/Capture/Overlay/LoupeView.h"
#include "Glimra/Capture/Overlay/OverlayView.h"
#include "Glimra/Capture/Overlay/ShadedStill.h"
#include "Glimra/Common/Look.h"
#include "Glimra/Common/Texts.h"
#include "Glimra/Marking/Canvas/MarkCanvas.h"
#include "Glimra/Marking/Controls/ModeBar.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;
using Fennimor::PixelRect;

namespace Glimra {
namespace {

/// Drops the fraction toward zero. A whole number of pixels, divided by the scale and multiplied again, can fall just
/// short of itself on either side of zero, and still counts as that number.
int towardZero(double value)
{
    constexpr double roundingTolerance = 1e-6;
    // The tolerance takes the value's own sign: 2.9999999 becomes 3 and -2.9999999 becomes -3,
    // while 2.7 is still cut to 2.
    return int(value + std::copysign(roundingTolerance, value));
}

} // namespace

void OverlayView::paintEvent(QPaintEvent* event)
{
    // In the still's own pixels, so that nothing is resampled at any scale.
    QPainter painter(this);
    painter.scale(1 / still_.scale, 1 / still_.scale);
    QRegion dirty;
    // The event speaks in widget points. At a scale of 1.25 an edge at 3 points lies at 3.75
    // pixels, so the area is rounded outward to take in every pixel it touches.
    for (const QRect& rect : event->region())
        dirty += QRect(PixelRect::covering(Rect(rect).grownBy(1).scaled(still_.scale)));
    dirty &= still_.image.rect();
    // The flag holds for one paint. Where the shaded still was drawn ahead, only the hole differs
    // from it, so that paint leaves the rest alone; later ones redraw all that is dirty.
    if (std::exchange(isShadedAhead_, false))
        dirty &= hole_;

    if (!dirty.isEmpty())
        drawShadedStill(painter, still_.image, dirty, hole_, Look::shade());
}

void OverlayView::layoutSelection()
{
    // A selection wins over a highlighted window. With neither, the hole is empty and the shade
    // covers everything.
    const std::optional<Rect> clear = selection_ ? selection_ : highlight_;
    const QRect hole = clear ? QRect(PixelRect::covering(clear->scaled(still_.scale))) : QRect();
    // Only pixels that enter or leave the hole are repainted: a hole widened from 100 to 110
    // pixels costs a strip of 10, not the whole display. The exchange stores the new hole for the
    // next paint and gives the old one to compare with.
    for (const QRect& pixels : QRegion(std::exchange(hole_, hole)).xored(hole))
        update(QRectF(Rect(pixels).scaled(1 / still_.scale).grownBy(1)).toAlignedRect());

    frameView_->setSelection(selection_, isMarking());
    frameView_->setHighlight(highlight_);
}

void OverlayView::updateModeBar()
{
    constexpr int distanceFromBottom = 96;
    modeBar_->setMode(mode_);
    modeBar_->move(qRound((bounds().width() - modeBar_->width()) / 2),
                   qRound(bounds().height() - modeBar_->height() - distanceFromBottom));
    // This reads the phase, so it has to be called after a change of phase: a press that begins a
    // drag sets Dragging first, and the bar then goes out of the way.
    modeBar_->setVisible(std::holds_alternative<Aiming>(phase_) && !isTakingWindow());
}

void OverlayView::movePointer(Point point)
{
    if (!isAimingOrDragging() || isTakingWindow())
        return;
    // Arrow keys, the color shortcut and the next drag step all start from this point, so it is
    // set in both modes.
    pointer_ = point;
    if (mode_ == ShotMode::window) {
        const Platform::WindowOnScreen* window = windowAt(point);
        highlight_ = window ? onDisplay(frameOf(*window)) : std::nullopt;
        layoutSelection();
    } else {
        frameView_->setPointer(point);
        updateLoupe(point);
    }
}

void OverlayView::hidePointerFeedback()
{
    // The last pointer position and any selection are kept, so the arrow keys can still go on from
    // there.
    loupe_->hide();
    highlight_.reset();
    layoutSelection();
}

void OverlayView::updateLoupe(Point point)
{
    // While there is a selection the loupe tells its size, otherwise the pointer's position in
    // points, not pixels.
    const QString reading = selection_ ? dimensionText(selection_->width(), selection_->height())
                                       : u"%1, %2"_s.arg(towardZero(point.x)).arg(towardZero(point.y));
    loupe_->setReading(pixelAt(point), reading, colorAt(point));
    loupe_->move(QPointF(Dorravan::Placement::loupe(QSizeF(loupe_->size()), point, bounds())).toPoint());
    loupe_->show();
}

void OverlayView::canvasPointer(std::optional<Point> imagePoint)
{
    // The loupe shows the still, so it must not come near what the marks hide.
    constexpr double distanceFromCovers = 16;
    const auto isNear = [&](const Rect& cover) { return cover.grownBy(distanceFromCovers).contains(*imagePoint); };

    frameView_->setPointer(imagePoint ? std::optional<Point>(canvas_->widgetPoint(*imagePoint)) : std::nullopt);
    const bool picksColor = imagePoint && model_->tool() == Tool::color && !windowShot_;
    // The order of the tests matters: the first one establishes that there is a point, which the
    // other two read without asking.
    if (picksColor && selection_->contains(*imagePoint) && std::ranges::none_of(model_->pixelCoverRects(), isNear))
        updateLoupe(*imagePoint);
    else
        loupe_->hide();
}

std::optional<Fennimor::RGBAColor> OverlayView::colorAt(Point point) const
{
    const QPoint pixel = pixelAt(point);
    // Outside the picture there is no color; the copy shortcut then does nothing and leaves the
    // overlay open.
    if (!still_.image.valid(pixel))
        return std::nullopt;
    return Fennimor::RGBAColor::opaque(still_.image.pixel(pixel));
}

QPoint OverlayView::pixelAt(Point point) const
{
    // A pixel owns all the points that fall within it: at a scale of 1.5, x = 10.5 gives 15.75 and
    // so pixel 15.
    return {towardZero(point.x * still_.scale), towardZero(point.y * still_.scale)};
}

OverlayView::Rect OverlayView::frameOf(const Platform::WindowOnScreen& window) const
{
    // From the screen's coordinates to the overlay's own: on a display that begins at x = 1920, a
    // window at 2000 is at 80 here.
    return window.frameOn(still_.display()).translated(-still_.frame.topLeft());
}

const Platform::WindowOnScreen* OverlayView::windowAt(Point point) const
{
    // Where windows overlap, the first in the list that holds the point is taken, so the order of
    // the list decides. The result points into that list and is good only as long as the list
    // stays unchanged.
    const auto found = std::ranges::find_if(windows_, [&](const auto& each) { return frameOf(each).contains(point); });
    return found == windows_.end() ? nullptr : &*found;
}

} // namespace Glimra

/*
 * Shows a content widget in a translucent window with an optional shadow, and fades it in and out.
 * `setFrame()` widens the wanted frame by the room for the shadow and keeps that room as the
 * contents margins, so that `frame()` can subtract it again. Opacity reaches the window through
 * `setPresence()` alone, which multiplies what the caller asked for with the progress of the fade.
 * `applyShape()` sets the outline and the input region; it runs on showing and resizing, when the
 * compositor changes, and when `setFrame()` finds another screen or other margins.
 */
#include "Glimra/Common/Panels/QuietPanel.h"

#include "Glimra/Common/Painting.h"
#include "Platform/Screen/Compositor.h"
#include "Platform/Screen/PanelWindows.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>
#include <QtMath>

namespace Glimra {
namespace {

constexpr Shadow panelShadow{.opacity = 0.3, .radius = 8, .drop = 4};

bool hasOtherScaleBeside(const QScreen& screen)
{
    return std::ranges::any_of(screen.virtualSiblings(), [&screen](const QScreen* other) {
        return other->devicePixelRatio() != screen.devicePixelRatio();
    });
}

QMargins roomForShadow(const QRect& frame, const QScreen* screen)
{
    // Four points are whole pixels at 1.25, 1.5 and 1.75 too.
    constexpr int step = 4;
    // Goes up to the next multiple of `step`: 9 becomes (9 + 3) / 4 * 4 = 12, and 12 stays 12.
    const auto roundedUp = [](int points) { return (points + step - 1) / step * step; };
    const QMargins reach = panelShadow.reach();
    QMargins room(roundedUp(reach.left()), roundedUp(reach.top()), roundedUp(reach.right()), roundedUp(reach.bottom()));

    // Qt measures a window by the display under its top left corner, but paints it for the one under its middle.
    if (screen && hasOtherScaleBeside(*screen)) {
        // The room must not push the window's top left corner onto a neighbouring display. A frame
        // that starts 5 points from the left edge gets at most 5 points of room there, and one
        // that starts beyond the edge gets none.
        const QPoint gap = frame.topLeft() - screen->geometry().topLeft();
        room.setLeft(std::clamp(gap.x(), 0, room.left()));
        room.setTop(std::clamp(gap.y(), 0, room.top()));
    }
    return room;
}

bool canBlend()
{
    return Platform::Compositor::instance().isRunning();
}

QRect scaled(const QRect& rect, double scale)
{
    return {rect.topLeft() * scale, rect.size() * scale};
}

QRegion roundedRegion(const QRect& rect, double radius)
{
    // At most half the shorter side, or the corner rows of top and bottom would overlap: 10 by 40
    // with radius 8 uses 5.
    radius = std::min({radius, rect.width() / 2.0, rect.height() / 2.0});
    const int cornerRows = static_cast<int>(radius);
    QRegion region = rect.adjusted(0, cornerRows, 0, -cornerRows);
    for (int row = 0; row < cornerRows; ++row) {
        // Pixels that the curve only partly covers would show blended with black.
        const double rise = radius - row;
        // For radius 8, row 0 has rise 8 and inset 8, row 1 has rise 7 and inset qCeil(8 - 3.87) =
        // 5, and row 7 has rise 1 and inset 1.
        const int inset = qCeil(radius - std::sqrt(radius * radius - rise * rise));
        region += QRect(rect.left() + inset, rect.top() + row, rect.width() - 2 * inset, 1);
        region += QRect(rect.left() + inset, rect.bottom() - row, rect.width() - 2 * inset, 1);
    }
    return region;
}

} // namespace

QuietPanel::QuietPanel(const Options& options)
    : Panel(options.level)
    , options_(options)
{
    setAttribute(Qt::WA_TranslucentBackground);
    if (options.ignoresMouse)
        setWindowFlags(windowFlags() | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);

    fading_.setEasingCurve(QEasingCurve::InOutSine);
    // The animation can also report a value while it is stopped, when `fade()` sets its start and
    // end. Such a value must not reach the window.
    connect(&fading_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (fading_.state() == QAbstractAnimation::Running)
            setPresence(value.toDouble());
    });
    // Comes only when a fade has run to its end. One that is stopped midway, by hiding or by a new
    // fade, emits no `fadedOut()`.
    connect(&fading_, &QAbstractAnimation::finished, this, [this] {
        if (fading_.endValue().toDouble() == 0) {
            hide();
            emit fadedOut();
        }
    });
    connect(&Platform::Compositor::instance(), &Platform::Compositor::changed, this, [this] {
        applyShape();
        update();
    });
}

QRect QuietPanel::frame() const
{
    return geometry() - contentsMargins();
}

void QuietPanel::setFrame(const QRect& frame)
{
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    const QMargins room = options_.shadow ? roomForShadow(frame, screen) : QMargins();
    // Compared before the margins are replaced. A new screen or new margins may leave the window's
    // size as it was, and then no resize event would renew the shape; a plain move needs no new
    // one.
    const bool looksTheSame = screen == this->screen() && room == contentsMargins();
    setContentsMargins(room);
    place(frame + room, screen);
    if (!looksTheSame) {
        applyShape();
        update();
    }
}

void QuietPanel::takeKeys()
{
    if (!options_.ignoresMouse && isVisible())
        activateWindow();
}

void QuietPanel::setOpacity(double opacity)
{
    opacity_ = opacity;
    setPresence(presence_);
}

void QuietPanel::fadeIn(std::chrono::milliseconds duration)
{
    fading_.stop();
    // The fade must run before `show()`, because `setVisible()` gives full presence to a panel
    // whose animation is stopped. Without blending that is just what happens.
    if (canBlend())
        fade(0, 1, duration);
    show();
}

void QuietPanel::fadeOut(std::chrono::milliseconds duration)
{
    constexpr std::chrono::milliseconds atOnce(1);
    // Starts from the presence reached so far, so a panel that is only 0.4 faded in does not flash
    // up first. Without blending the same path runs in one millisecond, and `fadedOut()` still
    // comes.
    fade(presence_, 0, canBlend() ? duration : atOnce);
}

void QuietPanel::setVisible(bool visible)
{
    // The window sees keys and clicks before any of its widgets does.
    if (visible)
        nativeWindow()->installEventFilter(this);
    else
        fading_.stop();
    if (visible && fading_.state() == QAbstractAnimation::Stopped)
        setPresence(1);
    Panel::setVisible(visible);
}

bool QuietPanel::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        takeKeys();
    // A mouse press is not consumed here, so the content gets it as well.
    if (event->type() != QEvent::KeyPress || !onKey)
        return false;
    const auto handler = onKey; // It may replace itself.
    return handler(*static_cast<QKeyEvent*>(event));
}

void QuietPanel::paintEvent(QPaintEvent* /*event*/)
{
    if (!options_.shadow || !canBlend())
        return;
    QPainter painter(this);
    const double radius = options_.cornerRadius.value_or(0);
    drawShadow(painter, contentsRect(), radius, panelShadow);

    // The shadow must not darken a content that is itself translucent.
    QPainterPath body;
    // One point smaller on each side, so the shadow stays under the content's outermost edge.
    // Clear mode erases whatever the colour is.
    body.addRoundedRect(QRectF(contentsRect()).adjusted(1, 1, -1, -1), radius, radius);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(body, Qt::black);
}

void QuietPanel::showEvent(QShowEvent* /*event*/)
{
    applyShape();
}

void QuietPanel::resizeEvent(QResizeEvent* event)
{
    Panel::resizeEvent(event);
    applyShape();
}

void QuietPanel::fade(double from, double to, std::chrono::milliseconds duration)
{
    fading_.stop();
    setPresence(from);
    fading_.setStartValue(from);
    fading_.setEndValue(to);
    // Qt refuses a negative duration and would keep the one of the fade before.
    fading_.setDuration(std::max(1, static_cast<int>(duration.count())));
    fading_.start();
}

void QuietPanel::setPresence(double presence)
{
    presence_ = presence;
    // An opacity of 0.8 at half the fade gives the window 0.4.
    Platform::setPanelOpacity(nativeWindow(), opacity_ * presence_);
}

void QuietPanel::applyShape()
{
    // Changes while hidden are not lost, since `showEvent()` comes here again.
    if (!isVisible())
        return;
    Platform::setPanelOutline(nativeWindow(), canBlend() ? std::nullopt : std::optional(outlineInPixels()));
    // Only the content's rectangle takes clicks, not the room for the shadow around it.
    if (!options_.ignoresMouse)
        Platform::setPanelInputRegion(nativeWindow(), scaled(contentsRect(), devicePixelRatio()));
}

QRegion QuietPanel::outlineInPixels()
{
    const double scale = devicePixelRatio();
    if (options_.cornerRadius)
        return roundedRegion(scaled(contentsRect(), scale), *options_.cornerRadius * scale);

    QImage painted(size() * scale, QImage::Format_ARGB32_Premultiplied);
    painted.setDevicePixelRatio(scale);
    painted.fill(Qt::transparent);
    // Drawn without the window background, which is no part of the outline. The shadow is missing
    // too, as `applyShape()` asks for an outline only when nothing can blend, and `paintEvent()`
    // then returns early.
    render(&painted, {}, {}, DrawChildren);
    return QBitmap::fromImage(painted.createAlphaMask(Qt::ThresholdAlphaDither));
}

} // namespace Glimra

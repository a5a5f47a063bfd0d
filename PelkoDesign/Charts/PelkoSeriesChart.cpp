/*
 * Shows a scene built from repaired values and lets the pointer scrub over it. `scene` and
 * `stillPicture` fill two caches on demand: the picture holds what does not change during a scrub,
 * and `paint` lays the scrub mark over it. Pointer events go through `moveFinger`, which redraws
 * and calls `feelTicks` only if the scrub point changes. New values or a new environment must drop
 * both caches, a new size only the picture.
 */
#include "PelkoDesign/Charts/PelkoSeriesChart.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <utility>

PelkoSeriesChart::PelkoSeriesChart(Values values, QWidget* parent)
    : PelkoComponent(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setValues(std::move(values));
}

void PelkoSeriesChart::setValues(Values values)
{
    // The scene is made from `values_`, so it must go before anything below asks for it again.
    scene_.reset();
    still_ = {};
    values_ = std::move(values).repaired();
    if (!values_.scrubs())
        finger_.reset();
    setMouseTracking(values_.scrubs());
    setAccessibleName(values_.label);
    valuesChanged();
    feelTicks();
}

std::optional<SeriesAudioGraph> PelkoSeriesChart::audioGraph() const
{
    const PelkoEnvironment current = environment();
    return values_.audioGraph(current.locale, current.calendar);
}

QSize PelkoSeriesChart::sizeHint() const
{
    const int idealWidth = values_.compact ? 80 : 280;
    return {idealWidth, heightForWidth(idealWidth)};
}

QSize PelkoSeriesChart::minimumSizeHint() const
{
    return {0, heightForWidth(QWIDGETSIZE_MAX)};
}

int PelkoSeriesChart::heightForWidth(int width) const
{
    return qCeil(scene().heightFor(width));
}

QString PelkoSeriesChart::spokenValue() const
{
    const PelkoEnvironment current = environment();
    return values_.spokenSummary(current.locale, current.calendar);
}

void PelkoSeriesChart::paint(QPainter& painter, const PelkoEnvironment& /*environment*/)
{
    const double reach = scene().reach();
    // The picture includes a margin of `reach` on each side, so it starts that far outside the
    // widget's origin.
    painter.drawImage(QPointF(-reach, -reach), stillPicture(std::abs(painter.deviceTransform().m11())));
    if (const auto point = scrubPoint())
        scene().drawScrub(painter, width(), *point);
}

QMarginsF PelkoSeriesChart::overhang() const
{
    const double reach = scene().reach();
    return {reach, std::max(reach, scene().readoutReach()), reach, reach};
}

void PelkoSeriesChart::environmentChanged()
{
    scene_.reset();
    still_ = {};
}

void PelkoSeriesChart::enterEvent(QEnterEvent* event)
{
    moveFinger(event->position());
}

void PelkoSeriesChart::mouseMoveEvent(QMouseEvent* event)
{
    moveFinger(event->position());
    // Ignoring the event lets Qt pass it on to the parent widget.
    event->ignore();
}

void PelkoSeriesChart::leaveEvent(QEvent* /*event*/)
{
    moveFinger(std::nullopt);
}

void PelkoSeriesChart::hideEvent(QHideEvent* /*event*/)
{
    moveFinger(std::nullopt);
}

void PelkoSeriesChart::resizeEvent(QResizeEvent* /*event*/)
{
    // The scene takes the width as an argument and can stay.
    still_ = {};
}

const PelkoSeriesScene& PelkoSeriesChart::scene() const
{
    return scene_ ? *scene_ : scene_.emplace(values_, environment());
}

const QImage& PelkoSeriesChart::stillPicture(double pixelRatio)
{
    // Only the pixel ratio is compared here; changes of size, values or environment have already
    // emptied `still_`.
    if (!still_.isNull() && still_.devicePixelRatio() == pixelRatio)
        return still_;
    const double reach = scene().reach();
    // For a width of 280, a reach of 4 and a ratio of 2, the image is (280 + 8) * 2 = 576 pixels
    // wide.
    const QSizeF extent = QSizeF(width() + 2 * reach, scene().heightFor(width()) + 2 * reach) * pixelRatio;
    still_ = QImage(qCeil(extent.width()), qCeil(extent.height()), QImage::Format_ARGB32_Premultiplied);
    // The image is null when it has no size or cannot be allocated. It stays null, so the next
    // paint tries again.
    if (still_.isNull())
        return still_;
    // Must precede the painter, which then works in the widget's units instead of pixels.
    still_.setDevicePixelRatio(pixelRatio);
    still_.fill(Qt::transparent);
    QPainter painter(&still_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(reach, reach);
    scene().drawStill(painter, width());
    return still_;
}

void PelkoSeriesChart::moveFinger(std::optional<QPointF> position)
{
    if (!values_.scrubs())
        return;
    const auto before = scrubPoint();
    // Cleared first, so a position outside the plot, or none, ends the scrub by pointer.
    finger_.reset();
    if (const QRectF plot = plotRect(); position && plot.contains(*position))
        finger_ = (position->x() - plot.left()) / plot.width();
    // Many positions share one nearest point, and moving among them costs no redraw.
    if (scrubPoint() == before)
        return;
    redraw();
    feelTicks();
}

void PelkoSeriesChart::feelTicks()
{
    const auto point = scrubPoint();
    // `crossed_` is updated even when nothing is emitted, so the next step compares with the
    // latest count. A jump from 2 ticks to 5 emits once.
    const auto before =
        std::exchange(crossed_, point ? std::optional(scene().ticksCrossed(point->date)) : std::nullopt);
    // Neither entering nor leaving a scrub passes a tick.
    if (before && crossed_ && before != crossed_)
        emit selectionFeedback();
}

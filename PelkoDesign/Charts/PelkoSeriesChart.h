#pragma once

#include "PelkoDesign/Charts/PelkoSeriesScene.h"
#include "PelkoDesign/Foundation/PelkoComponent.h"

#include <QImage>

/// One quantity over a window of time: the past as a solid line, the forecast as a dashed one. While it scrubs, a
/// readout floats above it, outside its bounds, and passing a tick of the time axis gives `selectionFeedback`.
class PelkoSeriesChart : public PelkoComponent, public PelkoSeries {
    Q_OBJECT

public:
    using Values = PelkoSeriesModel;

    explicit PelkoSeriesChart(Values values, QWidget* parent = nullptr);

    /// Repaired.
    const Values& values() const { return values_; }
    void setValues(Values values);

    /// The point that the readout shows.
    std::optional<Point> scrubPoint() const { return values_.scrubPoint(finger_, layoutDirection()); }
    /// For a host that can play it; the library does not.
    std::optional<SeriesAudioGraph> audioGraph() const;
    QRectF plotRect() const { return scene().plotRect(width()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    QString spokenValue() const override;
    QAccessible::Role accessibleRole() const override { return QAccessible::Chart; }

protected:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;
    QMarginsF overhang() const override;
    void environmentChanged() override;

    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const PelkoSeriesScene& scene() const;
    const QImage& stillPicture(double pixelRatio);
    void moveFinger(std::optional<QPointF> position);
    void feelTicks();

    Values values_;
    /// The pointer's place over the plot, as a fraction of its width from the left.
    std::optional<double> finger_;
    /// How many ticks lie at or before the scrub point.
    std::optional<int> crossed_;

    // Made on demand and kept, so that a step of a scrub costs the same however many points there are.
    mutable std::optional<PelkoSeriesScene> scene_;
    QImage still_;
};

#pragma once

#include "PelkoDesign/Charts/PelkoSeries.h"
#include "PelkoDesign/Foundation/PelkoComponent.h"

/// A small line of a share, from 0 to 1, over a window of time. It has no texts and fills the room that it is given.
class PelkoHistoryLine : public PelkoComponent {
    Q_OBJECT

public:
    using Point = PelkoSeries::Point;

    struct Values {
        /// In time order.
        std::vector<Point> points;
        PelkoDate from;
        PelkoDate to;
        PelkoColor hue = PelkoColors::blue;
        QString label;
        /// The longest step, in seconds, that the line bridges. A last sample as recent as this is marked.
        double maxGap = 600;
        /// Spoken in place of the latest percentage.
        std::optional<QString> valueText;

        /// The unbroken stretches inside the window, with their values clamped.
        std::vector<PelkoSeries::Chain> segments() const;
        QString accessibilityValue(const PelkoLocale& locale) const;
    };

    explicit PelkoHistoryLine(Values values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

    QSize sizeHint() const override;
    QString spokenValue() const override { return values_.accessibilityValue(environment().locale); }
    QAccessible::Role accessibleRole() const override { return QAccessible::Chart; }

protected:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;
    QMarginsF overhang() const override;

private:
    QPointF place(const PelkoSeries::Sample& sample) const;
    void drawSegment(QPainter& painter, const PelkoSeries::Chain& segment, const PelkoEnvironment& environment) const;

    Values values_;
};

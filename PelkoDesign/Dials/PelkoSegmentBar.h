#pragma once

#include "PelkoDesign/Foundation/PelkoComponent.h"
#include "PelkoDesign/Foundation/PelkoMeasure.h"
#include "PelkoDesign/Motion/PelkoValueMotion.h"

/// A measure as a row of equal segments, of which a whole number is filled.
class PelkoSegmentBar : public PelkoComponent {
    Q_OBJECT

public:
    enum class Segment { cycle, overrun, now, track };

    struct Values {
        QString label;
        PelkoMeasure measure;
        /// At least 2.
        int count = PelkoTokens::Segments::count;
        PelkoColor hue = PelkoColors::blue;
        /// The first segment of the overrun stretch, which a wider gap sets apart.
        std::optional<int> limit;
        PelkoColor overrunHue = PelkoColors::primary.withOpacity(0.75);
        /// Where a dashed line crosses the bar.
        std::optional<double> pace;
        std::optional<PelkoColor> track;
        /// The last filled segment is highlighted.
        bool marksNow = false;
    };

    explicit PelkoSegmentBar(Values values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

    /// The kind of each segment. With a limit, a segment that is begun counts as filled, and the first always does.
    static std::vector<Segment> segments(int count, std::optional<int> limit, bool marksNow, double fraction);
    static double filledShare(const std::vector<Segment>& segments);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QString spokenValue() const override;

protected:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;
    QMarginsF overhang() const override;

private:
    QRectF bar() const;
    QColor fill(Segment kind, const PelkoEnvironment& environment) const;
    void drawSegments(QPainter& painter, double share, const PelkoEnvironment& environment) const;
    void drawPace(QPainter& painter, const PelkoEnvironment& environment) const;

    Values values_;
    PelkoValueMotion motion_{this};
};

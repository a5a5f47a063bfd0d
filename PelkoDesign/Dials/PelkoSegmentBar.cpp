/*
 * Shows a measure as a row of segments, with an optional wider gap at a limit and a dashed pace
 * line. Row holds the arithmetic for both the static segments function and the painting, so the
 * two agree on what is filled. setValues rounds the measure to a whole number of segments and
 * gives that share to motion_; paint gets a share back from motion_ and turns it into segments
 * again. The pace line is drawn last, on top, and takes no part in the motion.
 */
#include "PelkoDesign/Dials/PelkoSegmentBar.h"

#include "PelkoDesign/Drawing/PelkoShapes.h"

#include <QPainter>

#include <cmath>

using Segment = PelkoSegmentBar::Segment;

namespace {

constexpr int fewestSegments = 2;
constexpr int lowestBar = 8;
constexpr int highestBar = 10;
constexpr double spacing = 2;
constexpr double limitGap = 4;
constexpr double cornerRadius = 1.5;
constexpr double paceReach = 3;
constexpr double paceWidth = 1.5;

/// The arithmetic of a row, which needs no list of its segments, however many they are.
struct Row {
    int count;
    bool hasLimit;
    int limit;
    bool marksNow;

    // The members are set in the order of their declaration, and limit relies on count being there
    // already. With at least 2 segments the bounds 1 and count - 1 are in order, and both
    // stretches get a segment: of 7, a limit of 9 becomes 6. Without a limit the field holds 1,
    // which hasLimit keeps from being used.
    Row(int givenCount, std::optional<int> givenLimit, bool marksLast)
        : count(std::max(givenCount, fewestSegments))
        , hasLimit(givenLimit.has_value())
        , limit(std::clamp(givenLimit.value_or(0), 1, count - 1))
        , marksNow(marksLast)
    {}

    explicit Row(const PelkoSegmentBar::Values& values)
        : Row(values.count, values.limit, values.marksNow)
    {}

    int filledAt(double fraction) const
    {
        constexpr double roundingNoise = 1e-9;
        const double exact = pelkoClampedFraction(fraction) * count;
        // Of 10 segments, 0.32 fills 4 with a limit and 3 without. The noise is taken off because
        // 0.07 * 100 comes out just above 7 and would otherwise fill an eighth segment.
        return int(hasLimit ? std::max(1.0, std::ceil(exact - roundingNoise)) : std::round(exact));
    }

    Segment kind(int index, int filled) const
    {
        // The order of the tests matters: the current segment wins over the overrun. With 10
        // segments, a limit of 6 and 8 filled, 0 to 5 are cycle, 6 is overrun, 7 is now, and 8 and
        // 9 are track.
        if (index >= filled)
            return Segment::track;
        if (marksNow && index == filled - 1)
            return Segment::now;
        return hasLimit && index >= limit ? Segment::overrun : Segment::cycle;
    }

    double extraWidth() const { return hasLimit ? limitGap : 0; }
    /// How far the gap at the limit moves a place in the row, counted in segments.
    double shiftAt(double place) const { return hasLimit && place >= limit ? limitGap : 0; }
};

QColor mixed(const QColor& from, const QColor& to, float share)
{
    const auto mix = [share](float first, float second) { return std::lerp(first, second, share); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

} // namespace

PelkoSegmentBar::PelkoSegmentBar(Values values, QWidget* parent)
    : PelkoComponent(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    setValues(std::move(values));
}

void PelkoSegmentBar::setValues(Values values)
{
    const Row row(values);
    values_ = std::move(values);
    // The count is stored as corrected, while the limit stays as given and is clamped anew by each
    // Row.
    values_.count = row.count;
    values_.pace = pelkoFinite(values_.pace);
    setAccessibleName(values_.label);
    motion_.moveTo(double(row.filledAt(values_.measure.fraction())) / row.count);
    valuesChanged();
}

std::vector<Segment> PelkoSegmentBar::segments(int count, std::optional<int> limit, bool marksNow, double fraction)
{
    const Row row(count, limit, marksNow);
    const int filled = row.filledAt(fraction);
    std::vector<Segment> kinds(row.count);
    for (int index = 0; index < row.count; ++index)
        kinds[index] = row.kind(index, filled);
    return kinds;
}

double PelkoSegmentBar::filledShare(const std::vector<Segment>& segments)
{
    const auto filled = std::ssize(segments) - std::ranges::count(segments, Segment::track);
    return segments.empty() ? 0 : double(filled) / double(segments.size());
}

QSize PelkoSegmentBar::sizeHint() const
{
    constexpr int preferredWidth = 160;
    return {preferredWidth, highestBar};
}

QSize PelkoSegmentBar::minimumSizeHint() const
{
    return {0, lowestBar};
}

QString PelkoSegmentBar::spokenValue() const
{
    return values_.measure.spokenScale(values_.pace, environment().locale);
}

void PelkoSegmentBar::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    mirrorIfRightToLeft(painter);
    motion_.paint(painter, [&](double share) { drawSegments(painter, share, environment); });
    if (values_.pace)
        drawPace(painter, environment);
}

QMarginsF PelkoSegmentBar::overhang() const
{
    return values_.pace ? QMarginsF(paceWidth / 2, paceReach, paceWidth / 2, paceReach) : QMarginsF();
}

QRectF PelkoSegmentBar::bar() const
{
    const int barHeight = std::clamp(height(), lowestBar, highestBar);
    // Whole numbers keep the bar on whole units: in a height of 13 it is 10 high and starts at 1.
    // Below 8 it sticks out at the top and bottom.
    return QRect(0, (height() - barHeight) / 2, width(), barHeight);
}

QColor PelkoSegmentBar::fill(Segment kind, const PelkoEnvironment& environment) const
{
    switch (kind) {
    case Segment::cycle:
        return environment.accentable(values_.hue);
    case Segment::overrun:
        return environment.accentable(values_.overrunHue);
    case Segment::now:
        return environment.accentable(PelkoTokens::Palette::highlight);
    case Segment::track:
        break;
    }
    return environment.color(values_.track.value_or(PelkoTokens::Palette::track));
}

void PelkoSegmentBar::drawSegments(QPainter& painter, double share, const PelkoEnvironment& environment) const
{
    const Row row(values_);
    // The last segment has no spacing after it, so one is added before dividing. A width of 160
    // with 10 segments and a limit gives (160 - 4 + 2) / 10 = 15.8, and the last segment ends at 9
    // * 15.8 + 4 + 13.8 = 160.
    const double pitch = (width() - row.extraWidth() + spacing) / row.count;
    // No room is left for the segments themselves. Leaving before the loop also means that a huge
    // count costs no time.
    if (pitch <= spacing)
        return;

    // On the way from one whole number of segments to the next, the colours blend.
    const double filled = pelkoClampedFraction(share) * row.count;
    const int whole = int(filled);
    // Edges on whole pixels keep all gaps alike.
    const auto snapped = [ratio = devicePixelRatioF()](double x) { return std::round(x * ratio) / ratio; };
    QRectF segment = bar();
    for (int index = 0; index < row.count; ++index) {
        const double left = index * pitch + row.shiftAt(index);
        segment.setLeft(snapped(left));
        segment.setRight(snapped(left + pitch - spacing));
        // If rounding puts filled just under a whole number, whole is one too low, but the blend
        // is then all but complete and the colour still right. In a full row whole + 1 exceeds the
        // count, but has no weight.
        const QColor color = mixed(fill(row.kind(index, whole), environment),
                                   fill(row.kind(index, whole + 1), environment), float(filled - whole));
        painter.fillPath(pelkoRoundedPath(segment, cornerRadius), color);
    }
}

void PelkoSegmentBar::drawPace(QPainter& painter, const PelkoEnvironment& environment) const
{
    constexpr double dash = 2.5;
    constexpr double gap = 2;

    const Row row(values_);
    const double pace = values_.measure.fractionOf(*values_.pace);
    // The line moves with the segments: 160 wide, with 10 segments and a limit of 5, a pace of 0.5
    // lies at 156 * 0.5 + 4 = 82, on the far side of the gap.
    const double x = (width() - row.extraWidth()) * pace + row.shiftAt(pace * row.count);
    const QColor color = environment.color(PelkoColors::primary.withOpacity(0.85));
    painter.strokePath(pelkoLinePath({x, bar().top() - paceReach}, {x, bar().bottom() + paceReach}),
                       pelkoDashedPen(color, paceWidth, dash, gap));
}

/*
 * Measures and paints a capsule with a time and a value side by side. The ideal size goes through
 * `ReadoutPlace::placed`, which may narrow it to the plot, and `draw` then divides whatever width
 * is left between the two texts.
 */
#include "PelkoDesign/Charts/PelkoSeriesReadout.h"

#include "PelkoDesign/Drawing/PelkoShapes.h"
#include "PelkoDesign/Locale/PelkoStrings.h"

#include <QPainter>

namespace {

constexpr QMarginsF padding(7, 3, 7, 3);
constexpr double spacing = 8;

// A label size of 11 gives 13.75; from 19.2 upwards the size stays at 24. Digits of equal width
// keep the capsule from jittering as the time and value change.
PelkoFont readoutFont(double labelSize)
{
    constexpr double largest = 24;
    return PelkoFont{std::min(largest, 1.25 * labelSize)}.withMonospacedDigits();
}

} // namespace

QRectF ReadoutPlace::placed(QSizeF idealSize, const QRectF& plot) const
{
    const double width = std::min(plot.width(), idealSize.width());
    // In a plot from 40 to 280, a capsule 100 wide for x = 270 starts at 180 and so ends at the
    // plot's edge. One wider than the plot is cut to its width and starts at its left.
    const double left = std::max(plot.left(), std::min(plot.right() - width, x - width / 2));
    return {left, plot.top() - gap - idealSize.height(), width, idealSize.height()};
}

PelkoSeriesReadout::PelkoSeriesReadout(const PelkoSeriesModel::ReadoutTexts& texts, const std::optional<QString>& unit,
                                       double labelSize, const PelkoEnvironment& environment)
    : time_(texts.time, readoutFont(labelSize), environment.color(PelkoColors::primary.withOpacity(0.72)))
    , value_(isolatedAsRightToLeft(texts.value, unit), readoutFont(labelSize).withWeight(QFont::DemiBold),
             environment.color(environment.foreground))
{}

QSizeF PelkoSeriesReadout::idealSize() const
{
    // `draw` takes off the same padding and spacing, so at this size the texts keep their full
    // scale.
    return QSizeF(time_.width() + spacing + value_.width(), value_.height()).grownBy(padding);
}

void PelkoSeriesReadout::draw(QPainter& painter, const QRectF& capsule, const PelkoEnvironment& environment) const
{
    constexpr double border = 0.5;
    constexpr double borderOpacity = 0.15;
    constexpr double minimumScale = 0.5;

    const double radius = capsule.height() / 2;
    painter.fillPath(pelkoRoundedPath(capsule, radius), environment.color(PelkoTokens::Palette::surface));
    // Moved inwards by half the border, so that the stroke stays within the capsule.
    painter.strokePath(pelkoRoundedPath(capsule - (QMarginsF() + border / 2), radius),
                       pelkoPen(environment.color(PelkoColors::primary.withOpacity(borderOpacity)), border));

    const QRectF content = capsule - padding;
    // Both texts shrink by the same ratio: widths of 40 and 60 in a content of 58 get a share of
    // 0.5, thus 20 and 30. The lower limit of zero covers a content narrower than the spacing.
    const double share = std::max(0.0, content.width() - spacing) / (time_.width() + value_.width());
    const auto drawText = [&](const PelkoText& text, bool isLeft) {
        text.fitted(share * text.width(), minimumScale)
            .draw(painter, content, Qt::AlignVCenter | (isLeft ? Qt::AlignLeft : Qt::AlignRight));
    };
    drawText(time_, !environment.isRightToLeft());
    drawText(value_, environment.isRightToLeft());
}

/*
 * Centres a number with its unit and fills the space on both sides with dimension lines. row()
 * builds the text from values_ for sizeHint() and paint() alike, but paint() may shrink its own
 * copy to fit the width. The lines are placed from the text's final size, so they take up whatever
 * it leaves free.
 */
#include "PelkoDesign/Text/PelkoDimension.h"

#include "PelkoDesign/Locale/PelkoStrings.h"
#include "PelkoDesign/Text/PelkoDimensionEnd.h"

#include <QtMath>

namespace {

constexpr double spacing = PelkoTokens::Space::xs;
// Room for the shortest line and its gap on both sides of the value.
constexpr double leastBesideValue = 2 * (PelkoDimensionEnd::minimumWidth + spacing);
constexpr double endOfNumber = 0.6;
constexpr double minimumScale = 0.4;

} // namespace

PelkoDimension::PelkoDimension(Values values, QWidget* parent)
    : PelkoComponent(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setValues(std::move(values));
}

void PelkoDimension::setValues(Values values)
{
    if (values.label != values_.label)
        setAccessibleName(values.label.value_or(QString()));
    // Stored first, because motion_ and the repaint work from the new values.
    values_ = std::move(values);
    motion_.setOptionalNumber(values_.number);
    valuesChanged();
}

QSize PelkoDimension::sizeHint() const
{
    const QSizeF value = row(environment()).size();
    // Rounded up, because a width cut down to a whole point would be too narrow for the row and
    // its lines.
    return {qCeil(value.width() + leastBesideValue), qCeil(value.height())};
}

QString PelkoDimension::spokenValue() const
{
    return pelkoWithUnit(values_.value, values_.unit);
}

void PelkoDimension::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    using Side = PelkoDimensionEnd::Side;

    PelkoValueRow value = row(environment);
    // Has to come before the row is measured and centred, because fitting changes its size.
    value.fit(width() - leastBesideValue, minimumScale);
    QRectF middle({}, value.size());
    middle.moveCenter(bounds().center());
    value.paint(painter, middle.topLeft(), motion_);

    // With enough room each line reaches the widget's edge: if the text starts at 100, the left
    // line is 100 less the gap. When even the shrunken text leaves too little, the lines keep
    // their minimum width and extend past the edge. The height follows the type size, so 40 points
    // give 24, while 20 points would give 12 and are raised to 14.
    const QSizeF endSize(
        std::max<double>(PelkoDimensionEnd::minimumWidth, middle.left() - spacing),
        std::max<double>(PelkoDimensionEnd::minimumHeight, endOfNumber * environment.points(values_.size)));
    // On a whole point, so that the lines are sharp.
    const double top = std::round(middle.center().y()) - endSize.height() / 2;
    PelkoDimensionEnd::draw(painter, {{middle.left() - spacing - endSize.width(), top}, endSize},
                            {Side::leading, values_.drawn, values_.hue}, environment);
    PelkoDimensionEnd::draw(painter, {{middle.right() + spacing, top}, endSize},
                            {Side::trailing, values_.drawn, values_.hue}, environment);
}

PelkoValueRow PelkoDimension::row(const PelkoEnvironment& environment) const
{
    return {values_.value, values_.unit, values_.size, false, environment};
}

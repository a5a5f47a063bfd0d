/*
 * Shows a number that the caller has already formatted, with its unit and an optional caption.
 * row() builds the line anew for measuring and for painting, so shrinking it in paintLine() does
 * not affect the size that lineSize() reports. The separate number only drives motion_ and is not
 * itself formatted for display.
 */
#include "PelkoDesign/Text/PelkoReading.h"

#include "PelkoDesign/Locale/PelkoStrings.h"

using namespace Qt::StringLiterals;

PelkoReading::PelkoReading(Values values, QWidget* parent)
    : PelkoCaptionedView(parent)
{
    setValues(std::move(values));
}

void PelkoReading::setValues(Values values)
{
    values_ = std::move(values);
    setCaption(values_.label);
    motion_.setOptionalNumber(values_.number);
    valuesChanged();
}

QString PelkoReading::spokenValue() const
{
    const QString text = pelkoWithUnit(values_.value, values_.unit);
    // The translated phrase goes around the number and its unit together, so that each language
    // can choose the word order.
    return values_.approx ? pelkoLocalizedString(u"about %@"_s, environment().locale, {text}) : text;
}

QColor PelkoReading::captionColor(const PelkoEnvironment& environment) const
{
    return environment.quietText();
}

QSizeF PelkoReading::lineSize(const PelkoEnvironment& environment) const
{
    return row(environment).size();
}

void PelkoReading::paintLine(QPainter& painter, const QRectF& area, const PelkoEnvironment& environment)
{
    constexpr double minimumScale = 0.6;

    PelkoValueRow fitted = row(environment);
    // Comes before placed(), which needs the size after shrinking to position the row in the area.
    fitted.fit(area.width(), minimumScale);
    fitted.paint(painter, placed(fitted.size(), area), motion_);
}

PelkoValueRow PelkoReading::row(const PelkoEnvironment& environment) const
{
    return {values_.value, values_.unit, values_.size, values_.approx, environment};
}

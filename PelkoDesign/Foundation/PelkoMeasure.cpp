/*
 * Repairs a value and its range on construction, then derives the gauge's fraction and its written
 * and spoken texts from them. Later steps can thus rely on finite bounds and a range that is not
 * empty. The texts share one digit count and pass through the locale's formatting.
 */
#include "PelkoDesign/Foundation/PelkoMeasure.h"

#include "PelkoDesign/Locale/PelkoFormats.h"
#include "PelkoDesign/Locale/PelkoStrings.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

int clampedDigits(int fractionDigits)
{
    constexpr int mostFractionDigits = 3;
    return std::clamp(fractionDigits, 0, mostFractionDigits);
}

} // namespace

double pelkoClampedFraction(double fraction)
{
    return std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0;
}

std::optional<double> pelkoFinite(std::optional<double> number)
{
    return number && std::isfinite(*number) ? number : std::nullopt;
}

PelkoRange PelkoRange::repaired() const
{
    const double start = std::isfinite(lower) ? lower : 0;
    // A good lower bound is kept and the upper one gives way: 5 to 2 becomes 5 to 6, and 3 to NaN
    // becomes 3 to 4.
    if (std::isfinite(upper) && upper > start)
        return {start, upper};

    // From 2^53 on, adding 1 changes nothing; and above the largest number there is no room at all.
    constexpr double largest = std::numeric_limits<double>::max();
    if (start == largest)
        return {std::nextafter(largest, 0.0), largest};
    // At 1e16, adding 1 gives 1e16 again, so the next larger double is taken.
    return {start, std::max(start + 1, std::nextafter(start, largest))};
}

double PelkoRange::fractionOf(double value) const
{
    if (!std::isfinite(value))
        return 0;
    // Halves keep a span that is too wide for a double from overflowing.
    const double scale = std::isfinite(upper - lower) ? 1 : 0.5;
    // On 0 to 3, the value 0.9 gives 0.3.
    const double fraction = (value * scale - lower * scale) / (upper * scale - lower * scale);
    // NaN fails this comparison as well, so 0 / 0 on an unrepaired, empty range gives 0.
    return fraction > 0 ? std::min(fraction, 1.0) : 0;
}

// The value falls back on the repaired lower bound, so `range_` must stay declared before
// `value_`.
PelkoMeasure::PelkoMeasure(double value, PelkoRange range, std::optional<QString> unit, int fractionDigits)
    : range_(range.repaired())
    , value_(std::isfinite(value) ? value : range_.lower)
    , unit_(std::move(unit))
    , fractionDigits_(clampedDigits(fractionDigits))
{}

QString PelkoMeasure::numberText(double number, int fractionDigits, const PelkoLocale& locale)
{
    return pelkoNumberText(number, clampedDigits(fractionDigits), locale);
}

QString PelkoMeasure::valueText(double value, const PelkoLocale& locale) const
{
    return pelkoWithUnit(numberText(value, fractionDigits_, locale), unit_);
}

QString PelkoMeasure::spokenScale(std::optional<double> pace, const PelkoLocale& locale) const
{
    // The unit follows the value and the upper bound; the lower bound is spoken bare.
    QString scale = pelkoLocalizedString(u"%@, scale %@ to %@"_s, locale,
                                         {valueText(value_, locale), numberText(range_.lower, fractionDigits_, locale),
                                          valueText(range_.upper, locale)});
    if (!pelkoFinite(pace))
        return scale;
    return pelkoLocalizedString(u"%@, even pace %@"_s, locale, {scale, valueText(*pace, locale)});
}

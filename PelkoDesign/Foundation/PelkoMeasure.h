#pragma once

#include "PelkoDesign/Locale/PelkoLocale.h"

#include <optional>

/// Into 0...1; what is not finite counts as 0.
double pelkoClampedFraction(double fraction);

/// The number, unless it is infinite or NaN.
std::optional<double> pelkoFinite(std::optional<double> number);

/// A closed range of numbers.
struct PelkoRange {
    double lower = 0;
    double upper = 1;

    /// With finite bounds, and the lower strictly below the upper.
    PelkoRange repaired() const;
    /// Where `value` lies on the range, from 0 to 1.
    double fractionOf(double value) const;

    bool operator==(const PelkoRange&) const = default;
};

/// One value on a range, with its unit: what every gauge shows. Bad input is repaired, so the value and the bounds are
/// finite and the range is not empty. The value may lie outside the range.
class PelkoMeasure {
public:
    PelkoMeasure() = default;
    PelkoMeasure(double value, PelkoRange range, std::optional<QString> unit = {}, int fractionDigits = 0);

    double value() const { return value_; }
    PelkoRange range() const { return range_; }
    const std::optional<QString>& unit() const { return unit_; }
    /// The most that are shown, from 0 to 3.
    int fractionDigits() const { return fractionDigits_; }

    double fraction() const { return fractionOf(value_); }
    double fractionOf(double value) const { return range_.fractionOf(value); }
    bool isOverrun() const { return value_ > range_.upper; }

    static QString numberText(double number, int fractionDigits, const PelkoLocale& locale);
    /// Any value in this measure's digits, followed by its unit.
    QString valueText(double value, const PelkoLocale& locale) const;
    /// As in "0.9 m, scale 0 to 3 m, even pace 1.2 m".
    QString spokenScale(std::optional<double> pace, const PelkoLocale& locale) const;

    bool operator==(const PelkoMeasure&) const = default;

private:
    PelkoRange range_;
    double value_ = 0;
    std::optional<QString> unit_;
    int fractionDigits_ = 0;
};

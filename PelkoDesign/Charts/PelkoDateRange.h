#pragma once

#include "PelkoDesign/Locale/PelkoCalendar.h"

#include <algorithm>

/// False when either is NaN. The `<=` of dates is written as "not after", which is true then.
inline bool pelkoIsAtOrBefore(PelkoDate first, PelkoDate second)
{
    return first < second || first == second;
}

/// A stretch of time that includes both its ends.
struct PelkoDateRange {
    PelkoDate from;
    PelkoDate to;

    double seconds() const { return (to - from).count(); }
    bool contains(PelkoDate date) const { return pelkoIsAtOrBefore(from, date) && pelkoIsAtOrBefore(date, to); }

    /// Where `date` lies, from 0 to 1. A range counts as at least one second long.
    double fractionOf(PelkoDate date) const
    {
        const double fraction = (date - from).count() / std::max(1.0, seconds());
        return fraction > 0 ? std::min(fraction, 1.0) : 0;
    }

    bool operator==(const PelkoDateRange&) const = default;
};

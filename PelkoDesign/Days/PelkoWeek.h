#pragma once

#include "PelkoDesign/Locale/PelkoCalendar.h"
#include "PelkoDesign/Locale/PelkoLocale.h"

#include <vector>

/// What the week header and the week row show. With the same values and width, their columns line up.
struct PelkoWeekValues {
    std::vector<PelkoDate> days;
    /// Any time of the day that is set apart.
    PelkoDate today;
};

namespace PelkoWeek {

/// The starts of the last `count` days, at least one, from the oldest up to today.
std::vector<PelkoDate> days(PelkoDate today, int count, const PelkoCalendar& calendar = {});

/// As in "Sunday, March 29".
QString spokenDay(PelkoDate date, const PelkoLocale& locale);

} // namespace PelkoWeek

/*
 * Lists the starts of the days up to today, oldest first, and puts a date into words.
 */
#include "PelkoDesign/Days/PelkoWeek.h"

#include "PelkoDesign/Locale/PelkoFormats.h"

#include <algorithm>

namespace PelkoWeek {

std::vector<PelkoDate> days(PelkoDate today, int count, const PelkoCalendar& calendar)
{
    const auto start = calendar.startOfDay(today);
    if (!start)
        return {};

    std::vector<PelkoDate> result;
    // A count of 7 runs from -6 to 0; a count of 0 or less still gives today.
    for (int offset = 1 - std::max(count, 1); offset <= 0; ++offset) {
        // Today need not start at midnight: daylight saving may skip it.
        const auto day = calendar.addingDays(*start, offset);
        // A day the calendar cannot work out is left out, so the list may be shorter than `count`.
        if (const auto dayStart = day ? calendar.startOfDay(*day) : std::nullopt)
            result.push_back(*dayStart);
    }
    return result;
}

QString spokenDay(PelkoDate date, const PelkoLocale& locale)
{
    return pelkoDateText(date, PelkoDateFields::spokenDay, pelkoFormattingLocale(locale));
}

} // namespace PelkoWeek

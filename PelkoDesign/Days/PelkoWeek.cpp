#include "PelkoDesign/Days/PelkoWeek.h"

#include "PelkoDesign/Locale/PelkoFormats.h"

namespace PelkoWeek {

std::vector<PelkoDate> days(PelkoDate today, int count, const PelkoCalendar& calendar)
{
    const auto start = calendar.startOfDay(today);
    if (!start)
        return {};

    std::vector<PelkoDate> result;
    for (int offset = 1 - std::max(count, 1); offset <= 0; ++offset) {
        if (const auto day = calendar.addingDays(*start, offset))
            result.push_back(*day);
    }
    return result;
}

QString spokenDay(PelkoDate date, const PelkoLocale& locale)
{
    return pelkoDateText(date, PelkoDateFields::spokenDay, pelkoFormattingLocale(locale));
}

} // namespace PelkoWeek

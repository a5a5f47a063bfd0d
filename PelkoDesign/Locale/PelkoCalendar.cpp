/*
 * Answers calendar questions with an ICU calendar that is set to the instant, then read, or moved
 * and read back. The methods of PelkoCalendar share PelkoIcu::toIcu, which refuses instants out of
 * range; a refusal comes out as an empty optional, an empty list or false. PelkoDate counts
 * seconds and ICU milliseconds, so values are converted on the way in and out.
 */
#include "PelkoDesign/Locale/PelkoCalendar.h"

#include "PelkoDesign/Locale/PelkoIcu.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

std::optional<int> field(const PelkoCalendar& calendar, PelkoDate date, UCalendarDateFields which)
{
    const auto state = PelkoIcu::toIcu(calendar, date);
    if (!state)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const int value = state->get(which, status);
    return U_SUCCESS(status) ? std::optional(value) : std::nullopt;
}

/// The date at which a calendar stands after `change`.
template <typename Change>
std::optional<PelkoDate> changed(const PelkoCalendar& calendar, PelkoDate date, Change change)
{
    const auto state = PelkoIcu::toIcu(calendar, date);
    if (!state)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    change(*state, status);
    // ICU may work out the new instant only when it is asked for the time, so the status is
    // checked after this call.
    const PelkoDate result(Milliseconds(state->getTime(status)));
    return U_SUCCESS(status) ? std::optional(result) : std::nullopt;
}

} // namespace

std::unique_ptr<icu::Calendar> PelkoIcu::toIcu(const PelkoCalendar& calendar, PelkoDate date)
{
    // Some 300,000 years either way: well inside what all of ICU's calendars can count.
    constexpr double farthestSeconds = 1e13;
    // The negated comparison also refuses NaN, for which a plain "greater than" test would be
    // false.
    if (!(std::abs(date.time_since_epoch().count()) <= farthestSeconds))
        return nullptr;

    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = toIcu(PelkoLocale::current());
    if (!calendar.identifier.isEmpty())
        locale.setKeywordValue("calendar", calendar.identifier.toLatin1().constData(), status);
    icu::TimeZone* const zone = calendar.timeZone.isEmpty() ? icu::TimeZone::createDefault()
                                                            : icu::TimeZone::createTimeZone(toIcu(calendar.timeZone));
    // The calendar takes ownership of the zone, so it must not be deleted here.
    std::unique_ptr<icu::Calendar> state(icu::Calendar::createInstance(zone, locale, status));
    if (U_FAILURE(status))
        return nullptr;
    // Where daylight saving repeats or skips midnight, a day starts at its earliest instant.
    state->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    state->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    // Rounds down before 1970 too: -0.4 ms becomes -1 and not 0, so the calendar does not stand
    // after the date.
    state->setTime(std::floor(Milliseconds(date.time_since_epoch()).count()), status);
    return state;
}

PelkoDate pelkoDate(const QDateTime& dateTime)
{
    // NaN makes an invalid date fail the range check in toIcu instead of passing for a real
    // instant.
    return PelkoDate(Milliseconds(dateTime.isValid() ? double(dateTime.toMSecsSinceEpoch()) : qQNaN()));
}

PelkoDate pelkoNow()
{
    return std::chrono::system_clock::now();
}

std::optional<int> PelkoCalendar::year(PelkoDate date) const
{
    // The extended year runs on through the eras, where UCAL_YEAR starts again in each.
    return field(*this, date, UCAL_EXTENDED_YEAR);
}

std::optional<int> PelkoCalendar::hour(PelkoDate date) const
{
    return field(*this, date, UCAL_HOUR_OF_DAY);
}

std::optional<PelkoDate> PelkoCalendar::startOfDay(PelkoDate date) const
{
    return changed(*this, date, [](icu::Calendar& state, UErrorCode&) { state.set(UCAL_MILLISECONDS_IN_DAY, 0); });
}

std::optional<PelkoDate> PelkoCalendar::startOfHour(PelkoDate date) const
{
    return changed(*this, date, [](icu::Calendar& state, UErrorCode& status) {
        constexpr int millisecondsPerHour = 3'600'000;
        // Going back by the time elapsed keeps a repeated hour apart from its twin, which setting
        // the minutes to 0 could mix up. At 14:25:30 this is 1,530,000.
        const int intoHour = state.get(UCAL_MILLISECONDS_IN_DAY, status) % millisecondsPerHour;
        state.setTime(state.getTime(status) - intoHour, status);
    });
}

std::vector<PelkoDate> PelkoCalendar::wholeHours(PelkoDate from, PelkoDate to, int every) const
{
    const auto first = startOfHour(from);
    // One calendar serves them all: making it takes far longer than moving it.
    const auto state = PelkoIcu::toIcu(*this, to);
    // An infinite end is refused here as well; the loop below would not reach it.
    if (!first || !state)
        return {};

    std::vector<PelkoDate> hours;
    UErrorCode status = U_ZERO_ERROR;
    for (PelkoDate date = *first; date <= to && U_SUCCESS(status); date += std::chrono::hours(1)) {
        state->setTime(Milliseconds(date.time_since_epoch()).count(), status);
        // The first hour may begin before the range. From 09:30 to 15:00 with 3 as the divisor,
        // 09:00 is dropped, and 12:00 and 15:00 are kept. The divisor must not be 0.
        if (date >= from && state->get(UCAL_HOUR_OF_DAY, status) % every == 0)
            hours.push_back(date);
    }
    return hours;
}

std::optional<PelkoDate> PelkoCalendar::addingDays(PelkoDate date, int days) const
{
    return changed(*this, date,
                   [days](icu::Calendar& state, UErrorCode& status) { state.add(UCAL_DATE, days, status); });
}

bool PelkoCalendar::isSameDay(PelkoDate first, PelkoDate second) const
{
    // A Julian day is a single running number, so the 5th of two different months cannot match.
    // Two dates without an answer do not count as the same day.
    const auto day = field(*this, first, UCAL_JULIAN_DAY);
    return day && day == field(*this, second, UCAL_JULIAN_DAY);
}

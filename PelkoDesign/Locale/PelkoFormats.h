#pragma once

#include "PelkoDesign/Locale/PelkoCalendar.h"
#include "PelkoDesign/Locale/PelkoLocale.h"

/// With the locale's grouping, and no trailing zeros.
QString pelkoNumberText(double number, int maximumFractionDigits, const PelkoLocale& locale);

/// In whole percent: 0.5 gives "50%".
QString pelkoPercentText(double fraction, const PelkoLocale& locale);

/// Which fields a date text has, as ICU skeletons. The locale orders and punctuates them.
namespace PelkoDateFields {
inline constexpr QStringView time = u"jmm";
inline constexpr QStringView weekdayAndTime = u"EEEjmm";
inline constexpr QStringView dayAndTime = u"MMMdjmm";
inline constexpr QStringView yearDayAndTime = u"yMMMdjmm";
inline constexpr QStringView narrowWeekday = u"EEEEE";
inline constexpr QStringView dayOfMonth = u"d";
inline constexpr QStringView spokenDay = u"EEEEMMMMd";
} // namespace PelkoDateFields

/// Empty for a date that no calendar can hold. Components pass `pelkoFormattingLocale()`.
QString pelkoDateText(PelkoDate date, QStringView fields, const PelkoLocale& locale,
                      const PelkoCalendar& calendar = {});

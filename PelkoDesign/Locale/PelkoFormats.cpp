/*
 * Writes numbers, percentages and dates as text in the manner of a locale. Number formatters are
 * built for each call, while date formats are kept per thread. For a date, the PelkoCalendar
 * supplies the fields and time zone, and the locale the language and order.
 */
#include "PelkoDesign/Locale/PelkoFormats.h"

#include "PelkoDesign/Locale/PelkoIcu.h"

#include <unicode/datefmt.h>
#include <unicode/numberformatter.h>

#include <map>

using namespace PelkoIcu;
using icu::number::NumberFormatter;
using icu::number::Precision;

namespace {

QString formatted(const icu::number::LocalizedNumberFormatter& formatter, double number)
{
    UErrorCode status = U_ZERO_ERROR;
    return fromIcu(formatter.formatDouble(number, status).toString(status));
}

/// Making a date format takes far longer than using one, so they are kept; each thread has its own.
icu::DateFormat* dateFormat(QStringView fields, const PelkoLocale& locale, const char* calendarType)
{
    thread_local std::map<std::tuple<QString, QString, std::string>, std::unique_ptr<icu::DateFormat>> formats;
    auto& format = formats[{fields.toString(), locale.identifier, calendarType}];
    if (!format) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale withCalendar = toIcu(locale);
        // Without this the format would count in the locale's default calendar, not in that of the
        // date it is given.
        withCalendar.setKeywordValue("calendar", calendarType, status);
        // A failure leaves null in the map: the text comes out empty, and the next call tries
        // again.
        format.reset(icu::DateFormat::createInstanceForSkeleton(toIcu(fields), withCalendar, status));
    }
    return format.get();
}

} // namespace

QString pelkoNumberText(double number, int maximumFractionDigits, const PelkoLocale& locale)
{
    return formatted(
        NumberFormatter::withLocale(toIcu(locale)).precision(Precision::maxFraction(maximumFractionDigits)), number);
}

QString pelkoPercentText(double fraction, const PelkoLocale& locale)
{
    // The percent unit adds just the sign. The scale turns 0.256 into 25.6, which is then rounded
    // to 26.
    return formatted(NumberFormatter::withLocale(toIcu(locale))
                         .unit(icu::MeasureUnit::getPercent())
                         .scale(icu::number::Scale::powerOfTen(2))
                         .precision(Precision::integer()),
                     fraction);
}

QString pelkoDateText(PelkoDate date, QStringView fields, const PelkoLocale& locale, const PelkoCalendar& calendar)
{
    const auto state = toIcu(calendar, date);
    const icu::DateFormat* const format = state ? dateFormat(fields, locale, state->getType()) : nullptr;
    if (!format)
        return {};
    icu::UnicodeString text;
    icu::FieldPosition ignored;
    // Passing the calendar and not a bare instant brings its time zone along, which the kept
    // format does not know.
    return fromIcu(format->format(*state, text, ignored));
}

#pragma once

// Private to this folder: the bridge between the library's values and ICU's.

#include "PelkoDesign/Locale/PelkoCalendar.h"
#include "PelkoDesign/Locale/PelkoLocale.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>

#include <memory>

namespace PelkoIcu {

inline icu::UnicodeString toIcu(QStringView text)
{
    return {text.utf16(), int32_t(text.size())};
}

inline QString fromIcu(const icu::UnicodeString& text)
{
    return QString::fromUtf16(text.getBuffer(), text.length());
}

icu::Locale toIcu(const PelkoLocale& locale);

/// A calendar that stands at `date`; null for a date that no calendar can hold.
std::unique_ptr<icu::Calendar> toIcu(const PelkoCalendar& calendar, PelkoDate date);

} // namespace PelkoIcu

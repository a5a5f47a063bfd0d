#pragma once

#include <QDateTime>

#include <chrono>
#include <optional>
#include <vector>

/// A length of time; `count()` gives its seconds.
using PelkoSeconds = std::chrono::duration<double>;

/// An instant, in seconds since 1970. Being a double it can be infinite or NaN, which every component survives.
using PelkoDate = std::chrono::sys_time<PelkoSeconds>;

PelkoDate pelkoDate(const QDateTime& dateTime);
PelkoDate pelkoNow();

/// How instants fall into years, days and hours. A date that no calendar can hold, such as an infinite one, gives no
/// answer.
struct PelkoCalendar {
    /// As in "gregorian" or "hebrew"; empty for the user's own.
    QString identifier;
    /// As in "Europe/Berlin"; empty for the user's own.
    QString timeZone;

    std::optional<int> year(PelkoDate date) const;
    /// From 0 to 23.
    std::optional<int> hour(PelkoDate date) const;
    std::optional<PelkoDate> startOfDay(PelkoDate date) const;
    /// In an hour that daylight saving repeats, the start of the one that holds `date`.
    std::optional<PelkoDate> startOfHour(PelkoDate date) const;
    /// The starts of the hours from `from` to `to`, both included, whose number is a multiple of `every`.
    std::vector<PelkoDate> wholeHours(PelkoDate from, PelkoDate to, int every) const;
    /// The same time of day, `days` later, however long those days are.
    std::optional<PelkoDate> addingDays(PelkoDate date, int days) const;
    bool isSameDay(PelkoDate first, PelkoDate second) const;

    bool operator==(const PelkoCalendar&) const = default;
};

#pragma once

#include "PelkoDesign/Drawing/PelkoColors.h"
#include "PelkoDesign/Locale/PelkoCalendar.h"
#include "PelkoDesign/Locale/PelkoLocale.h"

#include <span>
#include <vector>

/// One day's amount towards a goal. Lists of days run from the oldest to the current one.
struct PelkoDay {
    PelkoDate day;
    std::optional<double> value;

    bool operator==(const PelkoDay&) const = default;
};

/// What the day dial and the day ruler show.
struct PelkoDayValues {
    QString label;
    std::vector<PelkoDay> days;
    double goal = 1;
    PelkoColor hue = PelkoColors::blue;
    /// Replaces the generated spoken value.
    std::optional<QString> spoken;

    QString spokenDays(const PelkoLocale& locale) const;
};

/// How a run of days fills a goal. What overflows is dropped from the oldest days, so that the newest stay in sight.
namespace PelkoDayBlocks {

using Days = std::span<const PelkoDay>;

/// One day's stretch, in fractions of the goal.
struct Block {
    PelkoDate day;
    double start = 0;
    double end = 0;
    /// It is the oldest day of the list, the next to leave.
    bool leaves = false;

    bool operator==(const Block&) const = default;
};

/// End to end from 0, without the days that show nothing. None unless the goal is finite and above 0.
std::vector<Block> blocks(Days days, double goal);

/// Unlike the blocks, this counts negative values.
double total(Days days);
bool meetsGoal(Days days, double goal);

/// Whether the end of the last block is marked: the current day has added something, and the goal is still open.
bool showsNow(Days days, double goal);

/// The views animate only the changes that change this number.
double motionKey(Days days, double goal);

} // namespace PelkoDayBlocks

#pragma once

#include <QRect>

#include <span>
#include <vector>

namespace Dorravan {

/// Marked pixels side by side in one row.
struct Run {
    int y = 0;
    int left = 0;
    int right = 0; ///< The last of them.

    int length() const { return right - left + 1; }
};

/// Runs from top to bottom, and from left to right within a row.
using Runs = std::vector<Run>;

/// Adds the runs of one row, in which marked pixels are 1 and the others 0.
void appendRuns(Runs& runs, int y, std::span<const uchar> row);

/// The groups of runs that touch, be it only at a corner.
std::vector<Runs> connected(const Runs& runs);

QRect boundsOf(const Runs& runs);

} // namespace Dorravan

/*
 * Collects stretches of marked pixels row by row and groups those that touch, also at corners,
 * into shapes. Runs must be appended from top to bottom, as the grouping relies on their order.
 */
#include "Dorravan/Text/Layout/Runs.h"

#include "Dorravan/Text/Layout/DisjointSets.h"

#include <cstring>

namespace Dorravan {

void appendRuns(Runs& runs, int y, std::span<const uchar> row)
{
    const uchar* const end = row.data() + row.size();
    for (const uchar* at = row.data(); at < end;) {
        const auto* first = static_cast<const uchar*>(std::memchr(at, 1, end - at));
        if (!first)
            return;
        // Both ends are inclusive: 0 1 1 0 1 gives 1 to 2 and 4 to 4.
        at = std::find(first, end, 0);
        runs.push_back({y, int(first - row.data()), int(at - row.data()) - 1});
    }
}

std::vector<Runs> connected(const Runs& runs)
{
    DisjointSets sets(runs.size());
    size_t above = 0;
    for (size_t index = 0; index < runs.size(); ++index) {
        const Run& run = runs[index];
        // Stops at the current run at the latest. It does not pass a run that may also touch the
        // next one.
        while (runs[above].y < run.y - 1 || (runs[above].y < run.y && runs[above].right < run.left - 1))
            ++above;
        for (size_t other = above; runs[other].y < run.y && runs[other].left <= run.right + 1; ++other)
            sets.join(other, index);
    }
    return sets.grouped(runs);
}

QRect boundsOf(const Runs& runs)
{
    QRect bounds;
    for (const Run& run : runs)
        bounds |= QRect(run.left, run.y, run.length(), 1);
    return bounds;
}

} // namespace Dorravan

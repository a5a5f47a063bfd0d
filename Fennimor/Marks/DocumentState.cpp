/*
 * Searches the marks from the front for one with a given id, and works out the number for a new
 * counter.
 */
#include "Fennimor/Marks/DocumentState.h"

namespace Fennimor {

std::optional<Annotation> DocumentState::annotation(const QUuid& withID) const
{
    const auto found = std::ranges::find(annotations, withID, &Annotation::id);
    return found == annotations.end() ? std::nullopt : std::optional(*found);
}

qint64 DocumentState::nextCounterNumber() const
{
    std::optional<qint64> largest;
    for (const Annotation& mark : annotations) {
        if (mark.kind == AnnotationKind::counter)
            largest = std::max(largest.value_or(mark.number), mark.number);
    }
    // Counters 2 and 5 give 6, and no counter gives 1. The cap keeps the addition from
    // overflowing.
    return std::min(largest.value_or(0), std::numeric_limits<qint64>::max() - 1) + 1;
}

} // namespace Fennimor

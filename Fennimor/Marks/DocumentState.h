#pragma once

#include "Fennimor/Marks/Annotation.h"
#include "Fennimor/Marks/Backdrop.h"

namespace Fennimor {

/// Everything that the user has done to a shot. It does not hold the picture.
struct DocumentState {
    std::vector<Annotation> annotations; ///< In drawing order.
    std::optional<Rect> crop;
    std::optional<Backdrop> backdrop;
    double spotlightOpacity = 0.6; ///< Of the black around spotlight marks.
    double outputScale = 1; ///< Multiplies the resolution of the finished picture.

    /// The first mark with the id.
    std::optional<Annotation> annotation(const QUuid& withID) const;
    /// One more than the largest counter; gaps are not filled.
    qint64 nextCounterNumber() const;

    bool operator==(const DocumentState&) const = default;
};

} // namespace Fennimor

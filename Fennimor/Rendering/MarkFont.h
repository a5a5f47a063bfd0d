#pragma once

#include <QFont>

namespace Fennimor {

/// The system font at any size in points. `QFont` has whole pixel sizes only, so type is set at one large size and
/// scaled: a text then has the same shape at every zoom.
struct MarkFont {
    static constexpr double semibold = 0.3; ///< Text marks.
    static constexpr double bold = 0.4; ///< Labels of lengths.
    static constexpr double heavy = 0.5; ///< Counters.

    double size = 0;
    double weight = 0; ///< From -1 to 1; 0 is regular.

    /// The unhinted font that lines are laid out in. Times `referenceScale()`, its lengths are points.
    QFont reference() const;
    double referenceScale() const;

    double ascent() const;
    double descent() const;
    double leading() const;

    bool operator==(const MarkFont&) const = default;
};

} // namespace Fennimor

#pragma once

#include <QByteArray>

namespace Dorravan {

/// What a picture file says about the size of its pixels.
struct Resolution {
    static constexpr double pointsPerInch = 72;
    static constexpr double centimetresPerInch = 2.54;

    double dotsPerInch = pointsPerInch;
    /// In our own files, the exact scale: no format can hold every resolution without rounding it.
    QByteArray note;

    static Resolution ofScale(double scale);

    /// The noted scale, unless another program has changed the resolution since. Otherwise a whole number from 1 up.
    double scale() const;
};

} // namespace Dorravan

#pragma once

#include "Fennimor/Geometry/Point.h"

#include <QString>

namespace Glimra {

/// How far the area of one colour around the pointer reaches, in image points.
struct GapReading {
    struct Segment {
        Fennimor::Point from;
        Fennimor::Point to;

        bool operator==(const Segment&) const = default;
    };

    Segment horizontal; ///< From left to right.
    Segment vertical; ///< From top to bottom.

    bool operator==(const GapReading&) const = default;
};

/// The texts of the reading chip.
struct Readout {
    QString value;
    QString unit;
    QString note;

    bool operator==(const Readout&) const = default;
};

} // namespace Glimra

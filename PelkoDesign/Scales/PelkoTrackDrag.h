#pragma once

#include "PelkoDesign/Foundation/PelkoMeasure.h"

#include <functional>

/// Gets every change of a drag with `ended` false, then exactly one value with `ended` true. A control never changes
/// its own value: its owner passes a new measure in.
using PelkoDragHandler = std::function<void(double value, bool ended)>;

/// How far a drag has come along a horizontal track.
struct PelkoTrackDrag {
    /// The value when the drag began.
    double start = 0;
    /// In points, positive to the right.
    double translation = 0;
    double width = 0;
    /// The track is mirrored, so a drag to the left raises the value.
    bool isRightToLeft = false;

    /// The value that the drag has reached on a track that stands for `range`; `start` on a track without width.
    double valueOn(PelkoRange range) const;
};

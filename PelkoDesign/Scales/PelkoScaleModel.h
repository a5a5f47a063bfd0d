#pragma once

#include "PelkoDesign/Drawing/PelkoColors.h"
#include "PelkoDesign/Scales/PelkoTrackDrag.h"

#include <vector>

/// What a scale shows, and its arithmetic. All numbers are in the measure's units.
struct PelkoScaleModel {
    struct MiddleLabel {
        double value = 0;
        QString text;
    };

    /// It stands at `offset / span` of the track.
    struct Tick {
        double offset = 0;
        double span = 1;
        bool isMajor = false;

        double fraction() const { return offset / span; }

        bool operator==(const Tick&) const = default;
    };

    QString label;
    PelkoMeasure measure;
    /// Shaded in `hue`.
    std::optional<PelkoRange> band;
    PelkoColor hue = PelkoColors::blue;
    /// Writes the range's ends under the track, unless one of the three labels is given.
    bool showsEnds = true;
    std::optional<QString> startLabel;
    std::optional<QString> endLabel;
    std::optional<MiddleLabel> middleLabel;
    /// From here up to the value the track is shaded as overrun.
    std::optional<double> overrunFrom;
    std::optional<double> pace;
    std::optional<double> majorStep;
    std::optional<double> minorStep;
    /// What dragged and stepped values are held to, in place of the range.
    std::optional<PelkoRange> limits;
    /// The grid of dragged values, counted from 0.
    std::optional<double> snap;
    /// Makes the scale a control.
    PelkoDragHandler onDrag;

    /// In ascending order. A step that is missing, or too fine or too coarse for the range, is replaced.
    static std::vector<Tick> ticks(std::optional<double> majorStep, std::optional<double> minorStep, double lower,
                                   double upper);
    std::vector<Tick> ticks() const;

    /// The band in fractions of the track; empty without one.
    PelkoRange bandFractions() const;
    std::optional<double> overrunFraction() const;
    bool hasLabels() const { return startLabel || endLabel || middleLabel; }
    /// The end label, after a mark when the value lies beyond the range.
    QString endText() const;

    /// Clamped to the range, then snapped, then held within the limits.
    double draggedValue(const PelkoTrackDrag& drag) const;
    int majorTicksUpTo(double value) const;
    /// One step of assistive technologies: to the next tick, or over one cell of the grid when that is wider.
    double adjustStep() const;
    double adjustedValue(int steps) const;
};

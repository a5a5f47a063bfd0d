#pragma once

#include "PelkoDesign/Dials/PelkoDialShapes.h"
#include "PelkoDesign/Foundation/PelkoEnvironment.h"

#include <QPainter>

/// The band that all round gauges share, with what is drawn on it. Its outer edge touches the square.
struct PelkoRing {
    /// A whole turn of the circle, as a fraction of the ring.
    static constexpr double fullTurn = 360 / PelkoTokens::Dial::sweep;

    QRectF square;
    double lineWidth = 0;

    /// With the line width of a full-size dial.
    static PelkoRing standard(const QRectF& square) { return {square, PelkoTokens::Dial::lineRatio * square.width()}; }

    double side() const { return square.width(); }
    /// The square that the middle of the band touches.
    QRectF centerLine() const { return inset(lineWidth / 2); }
    QRectF inset(double distance) const { return square.adjusted(distance, distance, -distance, -distance); }

    void drawArc(QPainter& painter, DayArc arc, const QColor& color, Qt::PenCapStyle cap = Qt::RoundCap) const;
    void drawTicks(QPainter& painter, const PelkoEnvironment& environment) const;

    /// The highlighted stroke across the band.
    void drawMarker(QPainter& painter, double fraction, const PelkoEnvironment& environment) const;
    /// How far its cap reaches beyond the square.
    double markerReach() const;

    /// The highlighted dot on the band; its diameter is given in line widths.
    void drawDot(QPainter& painter, double fraction, double diameter, const PelkoEnvironment& environment) const;
    double dotReach(double diameter) const { return (diameter - 1) * lineWidth / 2; }

    /// Draws arcs with a see-through gap cut across them, `notchWidth` line widths broad.
    void drawNotched(QPainter& painter, DayArc notch, double notchWidth,
                     const std::function<void(QPainter&)>& drawArcs) const;
};

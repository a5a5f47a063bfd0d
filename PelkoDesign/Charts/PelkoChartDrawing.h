#pragma once

// What the charts have in common when they lay out and paint.

#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

class QPainter;

/// A plot's height as a widget can have it; 0 for what is negative or NaN.
double pelkoPlotHeight(double height);

/// The letters that a reader would count, from which the charts estimate the widths of their labels.
int pelkoCharacterCount(const QString& text);

/// A line through `points` that looks the same, but has at most four of them in each column of the device's pixels:
/// the first, the highest, the lowest and the last.
QPolygonF pelkoThinnedLine(const QPolygonF& points, const QPainter& painter);

QPainterPath pelkoOpenPath(const QPolygonF& line);

/// What lies between `line` and the height `baseY`.
QPainterPath pelkoAreaPath(const QPolygonF& line, double baseY);

/// `pen` with round joins.
QPen pelkoRoundJoined(QPen pen);

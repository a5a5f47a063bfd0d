#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

/// The few symbols that the components show.
enum class PelkoSymbol { checkmark, checkmarkCircleFill, exclamationmarkTriangleFill, xmarkOctagonFill, circleFill };

/// Draws the symbol as large as it would be in text of `size` points.
void pelkoDrawSymbol(QPainter& painter, PelkoSymbol symbol, QPointF center, double size, const QColor& color);

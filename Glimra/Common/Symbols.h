#pragma once

#include <QColor>
#include <QIcon>

class QPainter;

// The small line pictures of the interface, named as their files in Resources/symbols.
namespace Glimra {

/// The side of the square that a symbol takes beside text of the given size.
constexpr qreal symbolSide(qreal fontSize)
{
    return fontSize * 1.25;
}

/// Draws a symbol of the given side around a centre, on whole device pixels. Under a right-to-left painter, the
/// symbols of going back and forth are mirrored.
void drawSymbol(QPainter& painter, const QString& name, QPointF centre, qreal side, const QColor& color);

/// The symbol at every size that a menu or the tray asks for.
QIcon symbolIcon(const QString& name, const QColor& color);

} // namespace Glimra

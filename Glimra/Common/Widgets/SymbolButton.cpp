/*
 * Paints the hover fill and a centred symbol over it; the name is kept as the button's text and
 * not painted.
 */
#include "Glimra/Common/Widgets/SymbolButton.h"

#include "Glimra/Common/Symbols.h"

namespace Glimra {
namespace {

constexpr qreal radius = 7;

} // namespace

SymbolButton::SymbolButton(QString symbol, const QString& name, int side, qreal fontSize, Ink ink, QWidget* parent)
    : PlainButton(radius, parent)
    , symbol_(std::move(symbol))
    , side_(side)
    , fontSize_(fontSize)
    , ink_(std::move(ink))
{
    setText(name);
}

void SymbolButton::paintFace(QPainter& painter)
{
    paintHover(painter);
    // QRectF gives the true middle: 12 for a side of 24, where QRect would give 11.
    drawSymbol(painter, symbol_, QRectF(rect()).center(), symbolSide(fontSize_), ink_());
}

} // namespace Glimra

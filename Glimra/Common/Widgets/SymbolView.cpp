/*
 * Takes a fixed square side from the text size, rounded to whole points, and draws the symbol
 * centred in it, asking for the ink at each painting.
 */
#include "Glimra/Common/Widgets/SymbolView.h"

#include "Glimra/Common/Symbols.h"

#include <QPainter>

namespace Glimra {

SymbolView::SymbolView(QString symbol, qreal fontSize, Ink ink, QWidget* parent)
    : QWidget(parent)
    , symbol_(std::move(symbol))
    , ink_(std::move(ink))
{
    const int side = qRound(symbolSide(fontSize));
    setFixedSize(side, side);
}

void SymbolView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    drawSymbol(painter, symbol_, QRectF(rect()).center(), width(), ink_());
}

} // namespace Glimra

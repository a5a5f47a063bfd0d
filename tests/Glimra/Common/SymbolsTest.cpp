/*
 * Draws a symbol into a transparent image once for each layout direction and compares the results
 * pixel by pixel, so a symbol that turns must be the exact mirror image of itself.
 */
#include "Glimra/Common/Symbols.h"

#include "tests/support/Testing.h"

#include <QPainter>

namespace Glimra {
namespace {

QImage drawn(const QString& symbol, Qt::LayoutDirection direction)
{
    QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setLayoutDirection(direction);
    drawSymbol(painter, symbol, {20, 20}, 40, Qt::black);
    return picture;
}

TEST(Symbols, OnlyThoseThatGoBackOrForthTurnRoundForRightToLeft)
{
    for (const auto& [symbol, turns] :
         {std::pair(u"arrow.uturn.backward"_s, true), {u"arrow.uturn.forward"_s, true}, {u"arrow.up.right"_s, false}}) {
        const QImage leftToRight = drawn(symbol, Qt::LeftToRight);
        // A symbol equal to its own mirror image would pass whether it turned or not, so each must
        // be lopsided to begin with.
        ASSERT_NE(leftToRight, leftToRight.mirrored(true, false)) << symbol.toStdString();
        EXPECT_EQ(drawn(symbol, Qt::RightToLeft), turns ? leftToRight.mirrored(true, false) : leftToRight)
            << symbol.toStdString();
    }
}

} // namespace
} // namespace Glimra

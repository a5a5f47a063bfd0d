/*
 * Paints a small card of fixed size: magnified pixels above, one or two rows of text below.
 * `setReading` stores what to show and asks for a repaint, and `paintEvent` builds the card from
 * back to front, so the crosshair lies over the pixels. Both are laid out from the constants
 * below, which puts the pixel being read exactly inside the crosshair's box.
 */
#include "Glimra/Capture/Overlay/LoupeView.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"
#include "Glimra/Common/Texts.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

constexpr QSize loupeSize(176, 198);
constexpr qreal cornerRadius = 14;
constexpr QRectF grid(0, 0, 176, 132);
constexpr int cell = 8;
// Must stay in the middle of the grid: 84 + 8 / 2 = 88 is half of 176, and 62 + 4 = 66 is half of
// 132.
constexpr QRectF centreCell(84, 62, cell, cell);
constexpr qreal margin = 12;

void drawCrosshair(QPainter& painter)
{
    const QPointF middle = centreCell.center();
    QPainterPath path;
    for (const QLineF& line : {QLineF(middle.x(), grid.top(), middle.x(), centreCell.top()),
                               QLineF(middle.x(), centreCell.bottom(), middle.x(), grid.bottom()),
                               QLineF(grid.left(), middle.y(), centreCell.left(), middle.y()),
                               QLineF(centreCell.right(), middle.y(), grid.right(), middle.y())}) {
        path.moveTo(line.p1());
        path.lineTo(line.p2());
    }
    path.addRect(centreCell);
    // The wider dark stroke goes first, so that 0.75 of it shows on either side of the amber one
    // and sets it off from light pixels.
    painter.strokePath(path, QPen(faded(Qt::black, 0.5), 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.strokePath(path, QPen(Look::amber(), 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

} // namespace

LoupeView::LoupeView(QImage still, QWidget* parent)
    : QWidget(parent)
    , still_(std::move(still))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(loupeSize);
}

void LoupeView::setReading(QPoint pixel, const QString& reading, std::optional<Fennimor::RGBAColor> color)
{
    pixel_ = pixel;
    reading_ = reading;
    color_ = color;
    update();
}

void LoupeView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    fillRounded(painter, rect(), cornerRadius, QColor::fromRgbF(0.114f, 0.118f, 0.13f));
    drawPixels(painter);
    drawCrosshair(painter);
    drawTexts(painter);
}

void LoupeView::drawPixels(QPainter& painter) const
{
    // The whole-number divisions give 11 and 8, and a QRect made of two corners includes both, so
    // up to 23 by 17 pixels are taken. Enlarged, they measure 184 by 136, a little more than the
    // grid, which the clip below cuts to size.
    constexpr QPoint reach(int(grid.width()) / cell / 2, int(grid.height()) / cell / 2);
    const QRect source = QRect(pixel_ - reach, pixel_ + reach) & still_.rect();
    if (source.isEmpty())
        return;

    // Reckoned from what is left of the source at the still's edge. With `pixel_` at x = 3 the
    // source starts at 0 and is drawn from 84 - 3 * 8 = 60; the background shows to the left of
    // it.
    const QRectF target(centreCell.topLeft() + (source.topLeft() - pixel_) * cell, source.size() * cell);
    // In device pixels, so that the enlargement is done by `scaled`, whose default repeats pixels
    // instead of blending them.
    const QSize pixels = (painter.deviceTransform().mapRect(snapToPixels(painter, target)).size()).toSize();
    painter.save();
    painter.setClipRect(grid);
    drawRoundedPicture(painter, still_.copy(source).scaled(pixels), target, rect(), cornerRadius);
    painter.restore();
}

void LoupeView::drawTexts(QPainter& painter) const
{
    constexpr qreal readingBaseline = 156;
    constexpr qreal colorBaseline = 181;
    constexpr qreal unitSpacing = 5;
    const QColor quiet = faded(Qt::white, 0.72);
    const auto write = [&painter](qreal x, qreal baseline, const QString& text, const QFont& font, const QColor& ink) {
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(QPointF(x, baseline), leftToRight(text));
    };

    const qreal readingWidth = QFontMetricsF(Look::numberFont()).horizontalAdvance(reading_);
    write(margin, readingBaseline, reading_, Look::numberFont(), Qt::white);
    write(margin + readingWidth + unitSpacing, readingBaseline, u"pt"_s, Look::smallFont(), quiet);
    if (!color_)
        return;

    constexpr QRectF swatch(margin, 168, 16, 16);
    fillRounded(painter, swatch, 4, color_->toQColor());
    strokeInside(painter, swatch, 4, 1, faded(Qt::white, 0.5));
    write(swatch.right() + 7, colorBaseline, color_->hexString(), Look::monospacedFont(13, QFont::Medium), Qt::white);

    const QString note = u"Ctrl+C"_s;
    const QFont noteFont = Look::monospacedFont(12);
    write(width() - margin - QFontMetricsF(noteFont).horizontalAdvance(note), colorBaseline, note, noteFont, quiet);
}

} // namespace Glimra

/*
 * Draws the stitched picture scaled into a box of fixed size. `setPicture()` drops the reduced
 * copy, and the next paint makes a new one.
 */
#include "Glimra/Capture/Scroll/ScrollPreview.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"
#include "Glimra/Common/Symbols.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

constexpr QSize boxSize(168, 170);
constexpr qreal radius = 8;
constexpr qreal symbolFontSize = 26;

} // namespace

ScrollPreview::ScrollPreview(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(boxSize);
}

void ScrollPreview::setPicture(const QImage& picture, bool goesUp)
{
    // Progress is set after each stitched frame, often with the same preview. The cache key tells
    // that without comparing pixels.
    if (picture.cacheKey() == picture_.cacheKey() && goesUp == goesUp_)
        return;
    picture_ = picture;
    reduced_ = {};
    goesUp_ = goesUp;
    update();
}

void ScrollPreview::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRectF box = rect();
    fillRounded(painter, box, radius, Look::track());
    if (picture_.isNull()) {
        drawSymbol(painter, u"arrow.up.and.down"_s, box.center(), symbolSide(symbolFontSize), Look::secondaryText());
        return;
    }

    // Reduced once for each picture, not at every repaint: the box repaints as the pointer passes over the card.
    const qreal scale = devicePixelRatio();
    // The scale changes when the card moves to a display of another density.
    if (reduced_.isNull() || reducedScale_ != scale) {
        // At scale 2 the box is 336 by 340 pixels, so a picture of 336 by 1360 is reduced to 84 by
        // 340 and shown 42 by 170.
        reduced_ = picture_.scaled(size() * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        reducedScale_ = scale;
    }
    const QSizeF shown = QSizeF(reduced_.size()) / scale;
    // A picture shown 100 high in the box of 170 starts at 70 when it grows downward, at 0 when
    // upward.
    const QPointF corner((box.width() - shown.width()) / 2, goesUp_ ? 0 : box.height() - shown.height());
    drawRoundedPicture(painter, reduced_, {corner, shown}, box, radius);
}

} // namespace Glimra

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
    if (picture.cacheKey() == picture_.cacheKey() && goesUp == goesUp_)
        return;
    picture_ = picture;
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

    const qreal scale = devicePixelRatio();
    const QImage reduced = picture_.scaled(size() * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QSizeF shown = QSizeF(reduced.size()) / scale;
    const QPointF corner((box.width() - shown.width()) / 2, goesUp_ ? 0 : box.height() - shown.height());
    drawRoundedPicture(painter, reduced, {corner, shown}, box, radius);
}

} // namespace Glimra

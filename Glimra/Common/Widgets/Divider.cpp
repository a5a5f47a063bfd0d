/*
 * Fixes its thickness at one point across the given orientation and fills itself with a colour
 * fetched at each painting.
 */
#include "Glimra/Common/Widgets/Divider.h"

#include "Glimra/Common/Look.h"

#include <QPainter>

namespace Glimra {

Divider::Divider(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
{
    if (orientation == Qt::Horizontal)
        setFixedHeight(1);
    else
        setFixedWidth(1);
}

void Divider::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).fillRect(rect(), Look::divider());
}

} // namespace Glimra

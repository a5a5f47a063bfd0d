/*
 * Gives the round gauges their common frame: a centred square face, the margins for what reaches
 * past it, the labels at the ends of the scale, and a widget placed in the middle. There is no
 * layout behind that widget, so the gauge positions it itself, whenever its content, size or
 * environment changes.
 */
#include "PelkoDesign/Dials/PelkoRoundGauge.h"

#include <QLayoutItem>

PelkoRoundGauge::PelkoRoundGauge(int preferredSide, QWidget* parent)
    : PelkoComponent(parent)
    , preferredSide_(preferredSide)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PelkoRoundGauge::setContent(QWidget* content)
{
    // Passing the current widget again must stop here, or it would be deleted and then used.
    // Otherwise the old one is deleted, and null just clears the place.
    if (content == content_)
        return;
    delete content_;
    content_ = content;
    if (!content)
        return;
    content->setParent(this);
    // A new parent leaves the widget hidden, and a hidden widget's layout item reports an empty
    // size, so it must be shown before it is placed.
    content->show();
    placeContent();
}

QRectF PelkoRoundGauge::face() const
{
    const double side = std::min(width(), height());
    // A widget of 200 by 100 has its face at 50, 0 with a side of 100.
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

QMarginsF PelkoRoundGauge::overhangOfFace(double reach) const
{
    // Nothing reaches down: the ring is open there.
    const double sideways = std::max(0.0, reach - face().left());
    // Free space around the face absorbs the reach: a reach of 3 needs no margin where the face
    // starts at 50, and all 3 where it starts at 0.
    return {sideways, std::max(0.0, reach - face().top()), sideways, 0};
}

void PelkoRoundGauge::drawEnds(QPainter& painter, const PelkoText& lower, const PelkoText& upper, double inset,
                               double minimumScale) const
{
    const double margin = inset * face().width();
    const QRectF row = face().adjusted(margin, 0, -margin, 0);
    const double room = row.width() - PelkoTokens::Space::xs;
    const PelkoText left = lower.fittedBeside(upper, room, minimumScale);
    // Fitted against the original lower text, not the one just fitted, so both labels are treated
    // alike.
    const PelkoText right = upper.fittedBeside(lower, room, minimumScale);

    const double height = std::max(left.height(), right.height());
    const QRectF line(row.left(), row.bottom() - height, row.width(), height);
    left.draw(painter, line, Qt::AlignLeft | Qt::AlignVCenter);
    right.draw(painter, line, Qt::AlignRight | Qt::AlignVCenter);
}

bool PelkoRoundGauge::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    // Without a layout, a change of the content's size hint arrives as a layout request, but not
    // while the gauge is hidden; showing it therefore places the content again.
    if (type == QEvent::Resize || type == QEvent::LayoutRequest || type == QEvent::Show
        || type == PelkoEnvironment::changeEvent())
        placeContent();
    return PelkoComponent::event(event);
}

void PelkoRoundGauge::placeContent()
{
    if (!content_)
        return;
    // The layout item applies the widget's size policy and its minimum and maximum sizes to the
    // hint.
    const QWidgetItem item(content_);
    const int side = std::min(width(), height());
    const int contentWidth = std::min(item.sizeHint().width(), side);
    // The height is asked for at the width really given, as wrapped text grows taller when the
    // side limits it.
    const int contentHeight = item.hasHeightForWidth() ? item.heightForWidth(contentWidth) : item.sizeHint().height();
    content_->setGeometry((width() - contentWidth) / 2, (height() - contentHeight) / 2, contentWidth, contentHeight);
}

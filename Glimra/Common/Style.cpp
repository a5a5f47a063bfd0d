/*
 * Overrides a few parts of the Fusion style and passes everything else on to it. Scroll bars have
 * one geometry, `scrollBarPart`, which answers Qt's questions about where a part lies and also
 * places the painted handle, so clicks and picture agree. Check boxes and radio buttons are
 * painted whole from the state flags of their option. Each drawing method saves the painter and
 * restores it, so no pen, hint or opacity leaks into what is drawn next.
 */
#include "Glimra/Common/Style.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"
#include "Glimra/Common/StandardSymbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

/// What a disabled check box or radio button keeps of its ink.
constexpr qreal disabledOpacity = 0.4;

} // namespace

// The proxy style takes ownership of the Fusion style made here.
Style::Style()
    : QProxyStyle(QStyleFactory::create(u"Fusion"_s))
{}

int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                     QStyleHintReturn* returned) const
{
    switch (hint) {
    // An etched copy shows only where the light of the palette differs from the ground, as it does in the dark.
    case SH_EtchDisabledText:
    case SH_DitherDisabledText:
    // The words say it; a picture beside each would stand before the word in a right-to-left interface.
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
}

QRect Style::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                            const QWidget* widget) const
{
    // The cast is a check as well: `scrollBarPart` casts statically, so an option of another type
    // must go to Fusion.
    if (control == CC_ScrollBar && qstyleoption_cast<const QStyleOptionSlider*>(option))
        return scrollBarPart(*option, part);
    return QProxyStyle::subControlRect(control, option, part, widget);
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (control == CC_ScrollBar && qstyleoption_cast<const QStyleOptionSlider*>(option)) {
        drawScrollBar(*option, *painter);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const
{
    switch (element) {
    case PE_IndicatorCheckBox:
        drawCheckBox(*option, *painter);
        return;
    case PE_IndicatorRadioButton:
        drawRadioButton(*option, *painter);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

QIcon Style::standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const
{
    const QIcon symbol = symbolFor(picture);
    // An empty icon means that the desktop or Fusion is to provide the picture.
    return symbol.isNull() ? QProxyStyle::standardIcon(picture, option, widget) : symbol;
}

void Style::polish(QWidget* widget)
{
    // With the hover attribute Qt repaints the bar when the pointer comes or goes; without it the
    // change of shade would wait for some other repaint.
    QProxyStyle::polish(widget);
    // The handle darkens under the pointer.
    if (qobject_cast<QScrollBar*>(widget))
        widget->setAttribute(Qt::WA_Hover);
}

// Works along the bar from its start, whichever way it lies, and turns the result into a rectangle
// at the end. Slider, page before and page after together fill the length without gap or overlap.
QRect Style::scrollBarPart(const QStyleOptionComplex& option, SubControl part) const
{
    // No arrows: the handle runs the whole length, and the rest of it is the page before and after the handle.
    const auto& bar = static_cast<const QStyleOptionSlider&>(option);
    const bool isHorizontal = bar.orientation == Qt::Horizontal;
    const QRect whole = bar.rect;
    const int length = isHorizontal ? whole.width() : whole.height();
    // Taken in 64 bits, as the distance between two far-off `int` limits can exceed an `int`.
    const qint64 range = qint64(bar.maximum) - bar.minimum;
    int handle = length;
    if (range > 0) {
        const int shortest = proxy()->pixelMetric(PM_ScrollBarSliderMin, &bar);
        // The handle is to the bar as a page is to the whole content. A length of 200, a range of
        // 300 and a page of 100 give 200 * 100 / 400 = 50, unless the style's minimum is longer.
        // With no range the handle keeps the full length.
        handle = int(std::clamp<qint64>(length * qint64(bar.pageStep) / (range + bar.pageStep), shortest, length));
    }
    // The handle travels only over what it leaves free. In the same example, position 150 of 0 to
    // 300 lies halfway along the free 150, so the handle starts at 75 and the page after it at
    // 125.
    const int start =
        sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, length - handle, bar.upsideDown);
    const auto along = [&](int from, int size) {
        return isHorizontal ? QRect(whole.x() + from, whole.y(), size, whole.height())
                            : QRect(whole.x(), whole.y() + from, whole.width(), size);
    };
    QRect found;
    switch (part) {
    case SC_ScrollBarSlider:
        found = along(start, handle);
        break;
    case SC_ScrollBarSubPage:
        found = along(0, start);
        break;
    case SC_ScrollBarAddPage:
        found = along(start + handle, length - start - handle);
        break;
    case SC_ScrollBarGroove:
        found = whole;
        break;
    default:
        // The arrow buttons and other parts get an empty rectangle, so there is nothing of them to
        // hit.
        return {};
    }
    // Mirrors the part within the bar for right-to-left text: 0 to 50 of 200 becomes 150 to 200.
    // Parts of a vertical bar span its width and stay where they are.
    return visualRect(bar.direction, whole, found);
}

void Style::drawScrollBar(const QStyleOptionComplex& option, QPainter& painter) const
{
    constexpr qreal inset = 3;
    constexpr qreal restingOpacity = 0.22;
    constexpr qreal heldOpacity = 0.4;

    const auto& bar = static_cast<const QStyleOptionSlider&>(option);
    // With nothing to scroll the bar stays blank, without even a groove.
    if (bar.maximum <= bar.minimum)
        return;
    // Where the bar takes clicks and drags for the handle, so that it is where it is drawn.
    const QRectF slider = scrollBarPart(bar, SC_ScrollBarSlider);
    const QRectF handle = bar.orientation == Qt::Horizontal ? slider.adjusted(1, inset, -1, -inset)
                                                            : slider.adjusted(inset, 1, -inset, -1);
    // The second condition keeps the handle dark during a drag that has left the bar, when the
    // pointer is no longer over it.
    const bool isHeld =
        (bar.state & State_MouseOver) || ((bar.state & State_Sunken) && (bar.activeSubControls & SC_ScrollBarSlider));
    const qreal across = std::min(handle.width(), handle.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Half of the shorter side as radius gives round ends: a bar 14 wide leaves a handle 8 wide,
    // with a radius of 4.
    fillRounded(painter, handle, across / 2, faded(Look::primaryText(), isHeld ? heldOpacity : restingOpacity));
    painter.restore();
}

void Style::drawCheckBox(const QStyleOption& option, QPainter& painter)
{
    constexpr qreal radius = 3;
    // A partly checked box counts as on, so it gets the accent fill too; only the mark inside
    // differs.
    const bool isOn = option.state & (State_On | State_NoChange);
    const qreal side = std::min(option.rect.width(), option.rect.height());
    QRectF box(0, 0, side, side);
    box.moveCenter(QRectF(option.rect).center());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before anything is painted, so it fades fill, edge and mark alike.
    if (!(option.state & State_Enabled))
        painter.setOpacity(disabledOpacity);
    if (isOn) {
        fillRounded(painter, box, radius, Look::accent());
        QPainterPath mark;
        if (option.state & State_NoChange) {
            // The mark's points are fractions of the side, so it grows with the box. This dash
            // runs from 28% to 72% of the width, the tick below through three points.
            mark.moveTo(box.left() + side * 0.28, box.center().y());
            mark.lineTo(box.right() - side * 0.28, box.center().y());
        } else {
            mark.moveTo(box.left() + side * 0.25, box.top() + side * 0.52);
            mark.lineTo(box.left() + side * 0.43, box.top() + side * 0.7);
            mark.lineTo(box.left() + side * 0.76, box.top() + side * 0.32);
        }
        // The line is a ninth of the side but at least 1.5: a box of 18 gets 2, and one of 13 gets
        // 1.5 instead of 1.44.
        painter.setPen(QPen(Look::onAccent(), std::max(1.5, side / 9), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(mark);
    } else {
        fillRounded(painter, box, radius, Look::surface());
        strokeInside(painter, box, radius, 1, Look::edge());
    }
    painter.restore();
}

void Style::drawRadioButton(const QStyleOption& option, QPainter& painter)
{
    const qreal side = std::min(option.rect.width(), option.rect.height());
    QRectF ring(0, 0, side, side);
    ring.moveCenter(QRectF(option.rect).center());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!(option.state & State_Enabled))
        painter.setOpacity(disabledOpacity);
    if (option.state & State_On) {
        fillRounded(painter, ring, side / 2, Look::accent());
        // A ring of 15 has a dot of 6, whose corner lies 3 left of and 3 above the centre.
        const qreal dot = side * 0.4;
        fillRounded(painter, QRectF(ring.center() - QPointF(dot, dot) / 2, QSizeF(dot, dot)), dot / 2,
                    Look::onAccent());
    } else {
        fillRounded(painter, ring, side / 2, Look::surface());
        strokeInside(painter, ring, side / 2, 1, Look::edge());
    }
    painter.restore();
}

} // namespace Glimra

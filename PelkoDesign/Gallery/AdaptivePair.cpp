/*
 * Computes the rectangles of both widgets in places(), which serves the height reported to the
 * parent layout as well as the final geometry, so the two agree for a given width. idealWidth() is
 * both the width hint and the threshold between the two forms. The rectangles are relative to the
 * pair's own corner until setGeometry() moves and mirrors them. With a count other than two they
 * stay empty.
 */
#include "PelkoDesign/Gallery/AdaptivePair.h"

#include <QStyle>
#include <QWidget>

namespace PelkoGallery {

namespace {

QSize sizeIn(const QLayoutItem& item, int width)
{
    return {width, item.hasHeightForWidth() ? item.heightForWidth(width) : item.sizeHint().height()};
}

} // namespace

QWidget* AdaptivePair::make(QWidget* first, QWidget* second, const Form& sideBySide, const Form& stacked)
{
    auto* const host = new QWidget;
    auto* const layout = new AdaptivePair(host, sideBySide, stacked);
    layout->addWidget(first);
    layout->addWidget(second);
    return host;
}

AdaptivePair::AdaptivePair(QWidget* host, const Form& sideBySide, const Form& stacked)
    : QLayout(host)
    , sideBySide_(sideBySide)
    , stacked_(stacked)
{
    setContentsMargins({});
}

QLayoutItem* AdaptivePair::itemAt(int index) const
{
    return index >= 0 && index < count() ? items_[index].get() : nullptr;
}

QLayoutItem* AdaptivePair::takeAt(int index)
{
    // Out of range gives null, which tells a loop that empties the layout to stop. Otherwise the
    // caller takes ownership.
    if (!itemAt(index))
        return nullptr;
    QLayoutItem* const item = items_[index].release();
    items_.erase(items_.begin() + index);
    return item;
}

QSize AdaptivePair::sizeHint() const
{
    const int width = idealWidth();
    return {width, heightForWidth(width)};
}

int AdaptivePair::heightForWidth(int width) const
{
    const auto [first, second] = places(width);
    return (first | second).height();
}

void AdaptivePair::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const auto placed = places(rect.width());
    for (int index = 0; index < count(); ++index) {
        const QRect place = placed.at(index).translated(rect.topLeft());
        // In a right-to-left layout, a first widget 160 wide in a pair 400 wide starts at 240
        // instead of 0.
        items_[index]->setGeometry(QStyle::visualRect(parentWidget()->layoutDirection(), rect, place));
    }
}

int AdaptivePair::firstIdealWidth() const
{
    // Needs an item at 0 even where firstSide is set, since the argument of value_or() is
    // evaluated regardless.
    return sideBySide_.firstSide.value_or(std::max(sideBySide_.firstMinimumWidth, items_[0]->sizeHint().width()));
}

int AdaptivePair::idealWidth() const
{
    return count() == 2 ? firstIdealWidth() + sideBySide_.spacing + items_[1]->sizeHint().width() : 0;
}

std::array<QRect, 2> AdaptivePair::places(int width) const
{
    if (count() != 2)
        return {};
    const auto firstSize = [this](const Form& form, int room) {
        return form.firstSide ? QSize(1, 1) * std::min(*form.firstSide, room) : sizeIn(*items_[0], room);
    };
    // With a first side of 160, a spacing of 16 and a second hint of 200, a width of 375 is
    // stacked and 376 is side by side.
    if (width < idealWidth()) {
        const QSize first = firstSize(stacked_, width);
        return {QRect({}, first), QRect({0, first.height() + stacked_.spacing}, sizeIn(*items_[1], width))};
    }
    const QSize first = firstSize(sideBySide_, firstIdealWidth());
    const int secondLeft = first.width() + sideBySide_.spacing;
    // The second widget gets all the width that is left, which is at least its hint in this form.
    const QSize second = sizeIn(*items_[1], width - secondLeft);
    const int height = std::max(first.height(), second.height());
    // The lower of the two is centred on the other: heights of 160 and 60 put the second at 50.
    return {QRect({0, (height - first.height()) / 2}, first),
            QRect({secondLeft, (height - second.height()) / 2}, second)};
}

} // namespace PelkoGallery

/*
 * Shows a value with its unit and, if there is one, a note below. `setReadout` is the one way in:
 * it stores the reading, updates what assistive technology is told, resizes the chip and repaints
 * it. Measuring and painting share the same width helpers and padding, so a change to the fonts or
 * gaps of one has to be made in the other.
 */
#include "Glimra/Marking/Controls/ReadingChip.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Texts.h"
#include "Glimra/Common/Widgets/AccessibleRole.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

constexpr QMargins padding(11, 6, 11, 6);
constexpr int unitSpacing = 5;
constexpr int lineSpacing = 1;

} // namespace

ReadingChip::ReadingChip(const Readout& readout, QWidget* parent)
    : Card(Style::hud, 8, parent)
{
    setAccessibleRole(*this, QAccessible::StaticText);
    setReadout(readout);
}

void ReadingChip::setReadout(const Readout& readout)
{
    readout_ = readout;
    // Both parts go in with one `arg` call, so a percent sign in the value is not taken for a
    // place to fill. Trimming removes the blank that an empty unit leaves.
    setAccessibleName(u"%1 %2"_s.arg(readout.value, readout.unit).trimmed());
    setAccessibleDescription(readout.note);
    resize(sizeHint());
    // Needed besides the resizing, which does nothing when the new reading has the same size.
    update();
}

QSize ReadingChip::sizeHint() const
{
    QSize size(readingWidth(), QFontMetrics(Look::numberFont()).height());
    if (!readout_.note.isEmpty()) {
        const QFontMetrics small(Look::smallFont());
        // The wider of the two lines counts, and the heights add up. A reading of 80 by 16 over a
        // note of 120 by 14 gives 120 by 31, and 142 by 43 with the padding.
        size = {std::max(size.width(), small.horizontalAdvance(readout_.note)),
                size.height() + lineSpacing + small.height()};
    }
    return size.grownBy(padding);
}

void ReadingChip::paintEvent(QPaintEvent* event)
{
    constexpr qreal unitOpacity = 0.75;
    constexpr qreal noteOpacity = 0.85;

    Card::paintEvent(event);
    QPainter painter(this);
    const QRect content = rect().marginsRemoved(padding);

    // The reading sits at the leading edge, but within it the unit is always right of the value.
    const int left = isRightToLeft() ? content.left() + content.width() - readingWidth() : content.left();
    // Value and unit are drawn from one baseline, so the smaller unit stands level with the
    // value's foot.
    const int baseline = content.top() + QFontMetrics(Look::numberFont()).ascent();
    painter.setFont(Look::numberFont());
    painter.setPen(Qt::white);
    painter.drawText(left, baseline, leftToRight(readout_.value));
    painter.setFont(Look::smallFont());
    painter.setPen(faded(Qt::white, unitOpacity));
    painter.drawText(left + valueWidth() + unitSpacing, baseline, readout_.unit);

    // `AlignLeading` goes by the painter's direction, which has to be the widget's for the note to
    // start at the same edge as the reading.
    painter.setLayoutDirection(layoutDirection());
    painter.setPen(faded(Qt::white, noteOpacity));
    painter.drawText(content, Qt::AlignLeading | Qt::AlignBottom | Qt::TextDontClip, readout_.note);
}

int ReadingChip::valueWidth() const
{
    return QFontMetrics(Look::numberFont()).horizontalAdvance(readout_.value);
}

int ReadingChip::readingWidth() const
{
    const int unitWidth = QFontMetrics(Look::smallFont()).horizontalAdvance(readout_.unit);
    // The gap belongs to the unit and goes with it: a value of 40 and a unit of 12 take 57, the
    // value alone 40.
    return valueWidth() + (readout_.unit.isEmpty() ? 0 : unitSpacing + unitWidth);
}

} // namespace Glimra

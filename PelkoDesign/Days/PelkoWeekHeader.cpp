/*
 * Paints a weekday label over a day number for each given day, in columns that split the width
 * evenly. The size hint and the painting build their columns in the same way, with the same fonts,
 * so what is measured is what gets drawn. No column is kept between calls: the texts, fonts and
 * colors come afresh from the environment, so new values need no more than valuesChanged().
 */
#include "PelkoDesign/Days/PelkoWeekHeader.h"

#include "PelkoDesign/Drawing/PelkoText.h"
#include "PelkoDesign/Locale/PelkoFormats.h"

#include <QtMath>

namespace {

constexpr double lineSpacing = 1;

struct Column {
    PelkoText weekday;
    PelkoText number;

    QSizeF size() const
    {
        return {std::max(weekday.width(), number.width()), weekday.height() + lineSpacing + number.height()};
    }
};

Column columnFor(PelkoDate day, PelkoDate today, const PelkoEnvironment& environment)
{
    const bool isToday = environment.calendar.isSameDay(day, today);
    const PelkoFont font =
        PelkoFont::of(PelkoTokens::TextStyle::caption2, environment).withWeight(isToday ? QFont::Bold : QFont::Normal);
    const QColor color = environment.color(isToday ? PelkoColors::primary : PelkoColors::secondary);
    const auto text = [&](QStringView fields) {
        return pelkoDateText(day, fields, environment.locale, environment.calendar);
    };
    return {{text(PelkoDateFields::narrowWeekday), font, color},
            {text(PelkoDateFields::dayOfMonth), font.withMonospacedDigits(), color}};
}

} // namespace

PelkoWeekHeader::PelkoWeekHeader(Values values, QWidget* parent)
    : PelkoComponent(parent)
    , values_(std::move(values))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PelkoWeekHeader::setValues(Values values)
{
    values_ = std::move(values);
    valuesChanged();
}

QSize PelkoWeekHeader::sizeHint() const
{
    const PelkoEnvironment around = environment();
    QSizeF largest(0, 0);
    // Measures every day, since the widest name and the bold of today can fall in any column.
    for (const PelkoDate day : values_.days)
        largest = largest.expandedTo(columnFor(day, values_.today, around).size());
    // Rounding up before multiplying gives each column whole pixels: a widest text of 20.3 over 7
    // days asks for 21 * 7 = 147. Without days the hint is 0 by 0.
    return {qCeil(largest.width()) * int(values_.days.size()), qCeil(largest.height())};
}

void PelkoWeekHeader::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    const size_t count = values_.days.size();
    for (size_t index = 0; index < count; ++index) {
        const Column column = columnFor(values_.days[index], values_.today, environment);
        const double columnWidth = width() / double(count);
        const double columnHeight = column.size().height();
        // Right to left, the first day takes the rightmost column: of 7 days, index 0 goes to
        // place 6.
        const size_t place = isRightToLeft() ? count - 1 - index : index;
        const QRectF area(double(place) * columnWidth, (height() - columnHeight) / 2, columnWidth, columnHeight);
        // The area is just as tall as the unfitted column, so aligning one text to its top and the
        // other to its bottom leaves the line spacing between them.
        column.weekday.fitted(columnWidth).draw(painter, area, Qt::AlignHCenter | Qt::AlignTop);
        column.number.fitted(columnWidth).draw(painter, area, Qt::AlignHCenter | Qt::AlignBottom);
    }
}

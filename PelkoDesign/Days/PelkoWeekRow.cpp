/*
 * Lays out one widget of the caller's per day in equal columns, and keeps a widget for as long as
 * its position has the same date. Each widget sits in a cell that shades today and joins the texts
 * inside it into one spoken label. The cells read today through the row, so the row stores its new
 * values before it touches them, and a change of today alone needs a repaint but no new cells.
 */
#include "PelkoDesign/Days/PelkoWeekRow.h"

#include "PelkoDesign/Drawing/PelkoShapes.h"

#include <QBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int cellPadding = 4;
constexpr double todayOpacity = 0.06;

// Walks the tree depth first, an element before its children, so words come in the order of the
// accessible tree. A null element ends the walk, which also covers a day without a widget.
void collectSpeech(const QAccessibleInterface* element, QStringList& words)
{
    if (!element)
        return;
    words << element->text(QAccessible::Name) << element->text(QAccessible::Value);
    for (int index = 0; index < element->childCount(); ++index)
        collectSpeech(element->child(index), words);
}

} // namespace

/// Frames the caller's widget, and speaks all that is in it as one element.
class PelkoWeekRow::DayCell : public PelkoComponent {
public:
    DayCell(PelkoWeekRow* row, PelkoDate day, QWidget* content)
        : PelkoComponent(row)
        , row_(row)
        , day_(day)
        , content_(content)
    {
        // Ignoring what the contents ask for is what makes the columns equal.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);
        auto* const layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, cellPadding, 0, cellPadding);
        if (!content)
            return;
        // Content that wants to grow sideways and has no maximum width gets the whole column. With
        // an alignment, the layout holds it to its size hint and centres it instead.
        const bool fills = content->sizePolicy().expandingDirections().testFlag(Qt::Horizontal)
                           && content->maximumWidth() == QWIDGETSIZE_MAX;
        layout->addWidget(content, 0, fills ? Qt::Alignment() : Qt::AlignHCenter);
    }

    PelkoDate day() const { return day_; }
    QWidget* content() const { return content_; }

    QAccessible::Role accessibleRole() const override { return QAccessible::ListItem; }
    bool isSelected() const override { return environment().calendar.isSameDay(day_, row_->values().today); }

    QString spokenLabel() const override
    {
        QStringList words;
        collectSpeech(QAccessible::queryAccessibleInterface(content_), words);
        // A null string equals an empty one in Qt, so this drops both and leaves no doubled
        // separators.
        words.removeAll(QString());
        return words.join(u", "_s);
    }

protected:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override
    {
        if (isSelected()) {
            painter.fillPath(pelkoRoundedPath(bounds(), PelkoTokens::Radius::s),
                             environment.color(PelkoColors::primary.withOpacity(todayOpacity)));
        }
    }

private:
    PelkoWeekRow* row_;
    PelkoDate day_;
    // Adding the content to the layout makes it a child of this cell, so it goes when the cell is
    // deleted. The guarded pointer turns null if it is destroyed earlier.
    QPointer<QWidget> content_;
};

PelkoWeekRow::PelkoWeekRow(Values values, Cell cell, QWidget* parent)
    : PelkoComponent(parent)
    , cell_(std::move(cell))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // The layout must exist before setValues(), which fetches it to insert the cells.
    auto* const columns = new QHBoxLayout(this);
    columns->setContentsMargins({});
    columns->setSpacing(0);
    setValues(std::move(values));
}

void PelkoWeekRow::setValues(Values values)
{
    values_ = std::move(values);
    while (cells_.size() > values_.days.size()) {
        delete cells_.back();
        cells_.pop_back();
    }
    // New positions start out null, and the loop below takes that as a cell to build.
    cells_.resize(values_.days.size());

    auto* const columns = static_cast<QHBoxLayout*>(layout());
    for (int position = 0; position < int(cells_.size()); ++position) {
        DayCell*& cell = cells_[position];
        const PelkoDate day = values_.days[position];
        // Dates are compared position by position. When a week moves on by one day, every position
        // gets another date, so all cells are rebuilt, although six of the seven days are still
        // shown.
        if (!cell || cell->day() != day) {
            // The slot is null while the old cell is destroyed and the caller builds the next
            // widget.
            delete std::exchange(cell, nullptr);
            cell = new DayCell(this, day, cell_(position, day));
            // The equal stretch, together with the cells' ignored width hints, gives equal
            // columns.
            columns->insertWidget(position, cell, 1);
        }
        // Assistive technologies read children in their stacking order.
        cell->raise();
    }
    valuesChanged();
}

QWidget* PelkoWeekRow::cellAt(int position) const
{
    return position >= 0 && position < int(cells_.size()) && cells_[position] ? cells_[position]->content() : nullptr;
}

QSize PelkoWeekRow::sizeHint() const
{
    QSize largest(0, 0);
    for (const DayCell* const cell : cells_)
        largest = cell ? largest.expandedTo(cell->sizeHint()) : largest;
    // The widest cell sets the width for all: 40 at most over 7 days asks for 280.
    return {largest.width() * int(cells_.size()), largest.height()};
}

/*
 * Builds a group of settings as one column: an optional heading, a painted plate with the rows,
 * and a note. Both ways to add a row first ask for a divider, so lines stand between rows but not
 * above the first or below the last. The note exists from the start and stays hidden until it has
 * text.
 */
#include "Glimra/Shell/Settings/SettingsSection.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"
#include "Glimra/Common/Widgets/Divider.h"
#include "Glimra/Common/Widgets/Label.h"
#include "Glimra/Common/Widgets/Stacks.h"

#include <QPainter>

namespace Glimra {
namespace {

constexpr qreal plateRadius = 10;
constexpr int rowHeight = 40;
constexpr int rowPadding = 14;

class Plate : public QWidget {
public:
    using QWidget::QWidget;

private:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in on each side, so that a one-pixel line along the edge covers whole
        // pixels: a plate of 480 by 120 is drawn as 479 by 119 from (0.5, 0.5).
        drawCard(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), plateRadius);
    }
};

} // namespace

// The plate must be declared before the rows in the class, since members are initialised in that
// order and the column is laid onto the plate.
SettingsSection::SettingsSection(const QString& heading, QWidget* parent)
    : QWidget(parent)
    , plate_(new Plate)
    , rows_(makeColumn(0, plate_))
    , note_(new Label({}, Look::smallFont(), Look::secondaryText))
{
    QVBoxLayout* column = makeColumn(6, this);
    if (!heading.isEmpty()) {
        auto* title = new Label(heading, Look::font(13, QFont::DemiBold), Look::secondaryText);
        title->setContentsMargins(rowPadding, 0, rowPadding, 0);
        title->setAccessibleName(heading);
        column->addWidget(title);
    }
    column->addWidget(plate_);
    note_->setWordWrap(true);
    note_->setContentsMargins(rowPadding, 0, rowPadding, 0);
    note_->hide();
    column->addWidget(note_);
}

void SettingsSection::addRow(const QString& title, QWidget* control)
{
    addDividerIfNeeded();
    auto* row = new QWidget;
    row->setMinimumHeight(rowHeight);
    QHBoxLayout* line = makeRow(12, row);
    line->setContentsMargins(rowPadding, 6, rowPadding - 4, 6);
    auto* label = new Label(title, Look::font(13));
    label->setBuddy(control);
    line->addWidget(label, 1);
    line->addWidget(control, 0, Qt::AlignVCenter);
    // A control that already names itself keeps its name; others are announced by the title of
    // their row.
    if (control->accessibleName().isEmpty())
        control->setAccessibleName(title);
    rows_->addWidget(row);
}

void SettingsSection::addRow(QWidget* control)
{
    addDividerIfNeeded();
    auto* row = new QWidget;
    row->setMinimumHeight(rowHeight);
    QHBoxLayout* line = makeRow(0, row);
    // 14 - 6 leaves 8, so a control with 6 pixels of padding of its own starts its text at 14, in
    // line with the titles.
    line->setContentsMargins(rowPadding - 6, 6, rowPadding, 6);
    line->addWidget(control, 0, Qt::AlignVCenter);
    line->addStretch();
    rows_->addWidget(row);
}

void SettingsSection::setNote(const QString& text)
{
    note_->setText(text);
    note_->setVisible(!text.isEmpty());
}

void SettingsSection::addDividerIfNeeded()
{
    // The count includes the dividers, so three rows make five entries; only the empty plate
    // matters here.
    if (rows_->count() == 0)
        return;
    auto* divider = new Divider(Qt::Horizontal);
    auto* inset = new QWidget;
    QHBoxLayout* line = makeRow(0, inset);
    line->setContentsMargins(rowPadding, 0, 0, 0);
    line->addWidget(divider);
    rows_->addWidget(inset);
}

} // namespace Glimra

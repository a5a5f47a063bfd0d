/*
 * Builds the card once, as a column of preview, size, hint and buttons; from then on
 * `setProgress()` only hands new values to the same widgets. The buttons do no more than emit
 * signals, so ending the capture is left to the receiver.
 */
#include "Glimra/Capture/Scroll/ScrollControls.h"

#include "Glimra/Capture/Scroll/ScrollPreview.h"
#include "Glimra/Common/Texts.h"
#include "Glimra/Common/Widgets/Label.h"
#include "Glimra/Common/Widgets/MainButton.h"
#include "Glimra/Common/Widgets/Stacks.h"
#include "Glimra/Common/Widgets/TextButton.h"

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

constexpr qreal fontSize = 13;
constexpr QSize hintSize(168, 34);
constexpr QSize cancelSize(120, 28);

} // namespace

ScrollControls::ScrollControls(const ScrollProgress& progress, QWidget* parent)
    : Card(Style::surface, cornerRadius, parent)
    , preview_(new ScrollPreview)
    , size_(new Label({}, Look::numberFont()))
    , hint_(new Label({}, Look::font(fontSize)))
{
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Fixed, so that a longer hint wraps within the same box and the card keeps the size by which
    // its panel was placed.
    hint_->setFixedSize(hintSize);

    QBoxLayout* column = makeColumn(10, this);
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(preview_);
    column->addWidget(makeSizeRow(), 0, Qt::AlignHCenter);
    column->addWidget(hint_);
    column->addLayout(makeButtons());
    setProgress(progress);
    fit();
}

void ScrollControls::setProgress(const ScrollProgress& progress)
{
    preview_->setPicture(progress.preview, progress.goesUp);
    size_->setText(leftToRight(dimensionText(progress.width, progress.height)));
    // The ink changes only together with the text, so no two hints may share a text if their inks
    // differ.
    if (const QString text = hintText(progress.hint); text != hint_->text()) {
        hint_->setText(text);
        hint_->setInk(progress.hint == ScrollProgress::Hint::tooFast ? Look::primaryText : Look::secondaryText);
    }
}

QString ScrollControls::hintText(ScrollProgress::Hint hint)
{
    // Indexed by the value of the hint, so the order must match the enum: `back` is 2 and picks
    // the third text. A new hint needs its text at the same position.
    return std::array{tr("Scroll the page slowly"), tr("Keep scrolling, then press Done"),
                      tr("Scroll on in the same direction"), tr("Too fast: scroll back a little"),
                      tr("This is the longest possible shot")}[size_t(hint)];
}

QWidget* ScrollControls::makeSizeRow()
{
    // Both labels are aligned to the top, so the unit is pushed down by the difference of the
    // ascents: with 16 and 11, a top margin of 5 puts both on one baseline.
    auto* unit = new Label(u"pt"_s, Look::smallFont(), Look::secondaryText);
    // Box layouts know no baseline.
    unit->setContentsMargins(0, size_->fontMetrics().ascent() - unit->fontMetrics().ascent(), 0, 0);

    auto* sizeRow = new QWidget;
    // Keeps the unit to the right of the numbers where the interface runs right to left.
    sizeRow->setLayoutDirection(Qt::LeftToRight);
    QBoxLayout* row = makeRow(5, sizeRow);
    row->addWidget(size_, 0, Qt::AlignTop);
    row->addWidget(unit, 0, Qt::AlignTop);
    return sizeRow;
}

// The layout and its buttons have no parent yet; they get the card as theirs when the layout joins
// its column.
QLayout* ScrollControls::makeButtons()
{
    auto* done = new MainButton(tr("Done"), u"⏎"_s);
    connect(done, &MainButton::clicked, this, &ScrollControls::doneRequested);

    auto* cancel = new TextButton(tr("Cancel"), Look::font(fontSize), Look::secondaryText);
    cancel->setFixedSize(cancelSize);
    connect(cancel, &TextButton::clicked, this, &ScrollControls::cancelRequested);

    QBoxLayout* column = makeColumn(4);
    column->addWidget(done, 0, Qt::AlignHCenter);
    column->addWidget(cancel, 0, Qt::AlignHCenter);
    return column;
}

} // namespace Glimra

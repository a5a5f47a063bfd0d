/*
 * Wraps a line edit with a magnifier and a clear button and paints the rounded frame around them.
 * textEdited reports what the user does, by typing or clearing, while setText() changes the text
 * without it, so the owner can feed its query back without starting a loop.
 */
#include "Glimra/Editor/History/SearchField.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"
#include "Glimra/Common/Widgets/Stacks.h"
#include "Glimra/Common/Widgets/SymbolButton.h"
#include "Glimra/Common/Widgets/SymbolView.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

constexpr int fieldHeight = 30;
constexpr qreal cornerRadius = 8;
constexpr qreal fontSize = 13;

} // namespace

SearchField::SearchField(QWidget* parent)
    : QWidget(parent)
    , line_(new QLineEdit)
    , clear_(new SymbolButton(u"xmark.circle.fill"_s, tr("Clear"), 24, 11, Look::secondaryText))
{
    setFixedHeight(fieldHeight);
    line_->setFrame(false);
    line_->setFont(Look::font(fontSize));
    line_->setPlaceholderText(tr("Find text"));
    line_->setAccessibleName(tr("Find text"));
    line_->setAttribute(Qt::WA_MacShowFocusRect, false);
    Look::showThrough(*line_);
    clear_->hide();

    QBoxLayout* row = makeRow(6, this);
    row->setContentsMargins(10, 0, 4, 0);
    row->addWidget(new SymbolView(u"magnifyingglass"_s, fontSize, Look::secondaryText));
    row->addWidget(line_, 1);
    row->addWidget(clear_);

    // Bound to textChanged, which also fires for setText(), so the button is right for text set
    // from outside.
    connect(line_, &QLineEdit::textChanged, this, [this](const QString& text) { clear_->setVisible(!text.isEmpty()); });
    connect(line_, &QLineEdit::textEdited, this, &SearchField::textEdited);
    connect(clear_, &SymbolButton::clicked, this, [this] {
        line_->clear();
        // QLineEdit::clear() does not emit its own textEdited, so the change is reported here.
        emit textEdited({});
        line_->setFocus();
    });
}

void SearchField::setText(const QString& text)
{
    // Setting the text moves the cursor to the end. The query comes back while the user types, and
    // this check keeps the cursor in the middle of a word.
    if (line_->text() != text)
        line_->setText(text);
}

void SearchField::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRectF shape = rect();
    fillRounded(painter, shape, cornerRadius, Look::surface());
    strokeInside(painter, shape, cornerRadius, 1, faded(Look::primaryText(), line_->hasFocus() ? 0.3 : 0.12));
}

} // namespace Glimra

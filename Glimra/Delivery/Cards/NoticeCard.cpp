/*
 * Builds a symbol and a wrapped message side by side, and ends with fit so that the card has its
 * final size as soon as it is constructed.
 */
#include "Glimra/Delivery/Cards/NoticeCard.h"

#include "Glimra/Common/Widgets/Label.h"
#include "Glimra/Common/Widgets/Stacks.h"
#include "Glimra/Common/Widgets/SymbolView.h"

using namespace Qt::StringLiterals;

namespace Glimra {

NoticeCard::NoticeCard(const QString& message)
    : Card(Style::surface, cornerRadius)
{
    constexpr qreal fontSize = 13;
    constexpr int textWidth = 230;

    auto* text = new Label(message, Look::font(fontSize));
    text->setWordWrap(true);
    // The height of wrapped text depends on its width, so the width is settled first and the
    // height asked for it.
    text->setFixedSize(textWidth, text->heightForWidth(textWidth));

    QBoxLayout* row = makeRow(8, this);
    row->setContentsMargins(12, 12, 12, 12);
    row->addWidget(new SymbolView(u"exclamationmark.circle"_s, fontSize, Look::secondaryText), 0, Qt::AlignTop);
    row->addWidget(text);
    fit();
}

} // namespace Glimra

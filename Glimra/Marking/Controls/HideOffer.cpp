/*
 * Builds a one-row card that names the kinds of sensitive text found and counts the finds on its
 * button. The finds are read only in the constructor and not kept, so a card goes on showing what
 * it was made with. Both buttons merely emit a signal; hiding and closing are left to whoever
 * listens.
 */
#include "Glimra/Marking/Controls/HideOffer.h"

#include "Glimra/Common/Widgets/Label.h"
#include "Glimra/Common/Widgets/Stacks.h"
#include "Glimra/Common/Widgets/SymbolButton.h"
#include "Glimra/Common/Widgets/SymbolView.h"
#include "Glimra/Common/Widgets/TextButton.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using Dorravan::SensitiveKind;
using Dorravan::TextReader::Find;

namespace Glimra {

HideOffer::HideOffer(const std::vector<Find>& finds, QWidget* parent)
    : Card(Style::surface, 12, parent)
{
    constexpr qreal fontSize = 13;

    auto* hide =
        new TextButton(tr("Hide %n", nullptr, int(finds.size())), Look::font(fontSize, QFont::DemiBold), Look::accent);
    hide->setContentsMargins(10, 0, 10, 0);
    hide->setFixedHeight(28);
    hide->setFillOpacity(0.15);
    connect(hide, &TextButton::clicked, this, &HideOffer::hideRequested);

    auto* close = new SymbolButton(u"xmark"_s, tr("Close"), 24, fontSize, Look::secondaryText);
    connect(close, &SymbolButton::clicked, this, &HideOffer::dismissRequested);

    QBoxLayout* row = makeRow(10, this);
    row->setContentsMargins(6, 6, 6, 6);
    // Unlike a margin, a spacer changes sides with the writing direction.
    row->addSpacing(6);
    row->addWidget(new SymbolView(u"eye"_s, fontSize, Look::accent));
    row->addWidget(new Label(tr("Visible: %1").arg(kindList(finds)), Look::font(fontSize)));
    row->addWidget(hide);
    row->addWidget(close);
    // Comes last, when the row has all it has to make room for.
    fit();
}

QString HideOffer::kindName(SensitiveKind kind)
{
    // The kind's value is the index, so the names must stand in the order of the enumeration, and
    // a new kind needs a name here.
    return std::array{tr("e-mail"), tr("phone"), tr("card number"), tr("access key")}[size_t(kind)];
}

QString HideOffer::kindList(const std::vector<Find>& finds)
{
    QStringList names;
    // Goes through the kinds and not the finds, so each is named once and in a fixed order. Three
    // e-mails and a phone number give two names, while the button counts 4.
    for (const SensitiveKind kind : Fennimor::allCases<SensitiveKind>()) {
        if (std::ranges::count(finds, kind, &Find::kind) > 0)
            names.append(kindName(kind));
    }
    //: The locale whose "and" goes with this language, which need not be the user's region.
    return QLocale(tr("en_US")).createSeparatedList(names);
}

} // namespace Glimra

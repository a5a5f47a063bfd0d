/*
 * Stacks a row of tools, an optional style row and a row of actions in a card. The options are
 * read once, while the card is built, so other options need a new card. Tool buttons work on the
 * model given, which therefore has to outlive the panel; the actions only emit signals of the
 * panel.
 */
#include "Glimra/Marking/Controls/MorePanel.h"

#include "Glimra/Common/Prefs.h"
#include "Glimra/Common/Widgets/Divider.h"
#include "Glimra/Common/Widgets/Stacks.h"
#include "Glimra/Marking/Controls/StyleRow.h"
#include "Glimra/Marking/Controls/ToolButton.h"

using namespace Qt::StringLiterals;

namespace Glimra {

MorePanel::MorePanel(MarkModel& model, Options options, QWidget* parent)
    : Card(Style::surface, 12, parent)
{
    QBoxLayout* column = makeColumn(10, this);
    column->setContentsMargins(10, 10, 10, 10);
    column->addLayout(makeToolRow(model));
    if (options.showsStyle) {
        auto* style = new StyleRow(model);
        style->setContentsMargins(6, 0, 6, 0);
        // The alignment keeps the style row at its own width at the leading edge instead of
        // spreading it over the column.
        column->addWidget(style, 0, Qt::AlignLeading);
    }
    column->addWidget(new Divider(Qt::Horizontal));
    column->addLayout(makeActionRow(options));
    fit();
}

QBoxLayout* MorePanel::makeToolRow(MarkModel& model)
{
    QBoxLayout* row = makeRow(2);
    for (const Tool tool : moreTools) {
        auto* button = new ToolButton(model, tool);
        // The button has the model and its tool, so the click is used here only to ask for
        // closing.
        connect(button, &ToolButton::clicked, this, &MorePanel::closeRequested);
        row->addWidget(button);
    }
    row->addStretch();
    return row;
}

QBoxLayout* MorePanel::makeActionRow(Options options)
{
    QBoxLayout* row = makeRow(2);
    // Takes the signal as a member pointer, so a click on the button is passed on directly as that
    // signal of the panel.
    const auto add = [this, row](NamedButton* button, void (MorePanel::*signal)()) {
        row->addWidget(button);
        connect(button, &NamedButton::clicked, this, signal);
    };

    add(new NamedButton(tr("Copy text"), u"text.viewfinder"_s), &MorePanel::readTextRequested);
    add(new NamedButton(tr("Pin"), u"pin"_s, tr("Keep the shot above other windows")), &MorePanel::pinRequested);
    if (options.offersEditor)
        add(new NamedButton(tr("Open in editor"), u"macwindow"_s), &MorePanel::editRequested);
    if (options.isWindow) {
        auto* shadow = new NamedButton(tr("Shadow"), u"shadow"_s);
        // The switch shows the preference and not its own clicks, so it is also right when the
        // preference changes elsewhere.
        const auto follow = [shadow] { shadow->setOn(Prefs::shared().windowShadow()); };
        follow();
        // The button is the context of the connection, which ends with it. The preferences are
        // shared and may live longer than the button that `follow` points to.
        connect(&Prefs::shared(), &Prefs::changed, shadow, follow);
        add(shadow, &MorePanel::shadowToggleRequested);
    }
    row->addStretch();
    return row;
}

} // namespace Glimra

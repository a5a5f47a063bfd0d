/*
 * Lays out one row of tool and action buttons. Tool choices and undo go straight to the model,
 * while the other clicks leave as signals of the strip. The host decides which buttons are made
 * and which shortcut Copy shows. The look of the More button depends on the model's tool and on
 * the flag from `setMoreIsOpen`, so a change of either runs `updateMoreButton`.
 */
#include "Glimra/Marking/Controls/ToolStrip.h"

#include "Glimra/Common/Widgets/Divider.h"
#include "Glimra/Common/Widgets/MainButton.h"
#include "Glimra/Common/Widgets/Stacks.h"
#include "Glimra/Marking/Controls/MorePanel.h"
#include "Glimra/Marking/Controls/ToolButton.h"

using namespace Qt::StringLiterals;

namespace Glimra {

ToolStrip::ToolStrip(MarkModel& model, Host host, QWidget* parent)
    : Card(Style::surface, 12, parent)
    , model_(model)
    , more_(new NamedButton({}, {}, tr("Other tools, color and thickness")))
{
    QBoxLayout* row = makeRow(2, this);
    row->setContentsMargins(6, 6, 6, 6);
    const auto add = [this, row](QAbstractButton* button, void (ToolStrip::*signal)()) {
        // The buttons are made without a parent; the layout gives them one when they are added.
        row->addWidget(button);
        connect(button, &QAbstractButton::clicked, this, signal);
    };

    if (host == Host::editor)
        row->addWidget(new ToolButton(model, Tool::crop));
    for (const Tool tool : primaryTools)
        row->addWidget(new ToolButton(model, tool));
    add(more_, &ToolStrip::moreRequested);

    auto* divider = new Divider(Qt::Vertical);
    divider->setFixedHeight(34);
    row->addSpacing(5);
    row->addWidget(divider);
    row->addSpacing(5);

    if (host == Host::overlay) {
        row->addWidget(makeUndoButton());
        add(new NamedButton(tr("Close"), u"xmark"_s, u"Esc"_s), &ToolStrip::closeRequested);
    }
    add(new NamedButton(tr("Save"), u"square.and.arrow.down"_s, u"Ctrl+S"_s), &ToolStrip::saveRequested);
    row->addSpacing(4);
    add(new MainButton(tr("Copy"), host == Host::editor ? u"Ctrl+C"_s : u"⏎"_s), &ToolStrip::copyRequested);

    connect(&model, &MarkModel::toolChanged, this, &ToolStrip::updateMoreButton);
    // `toolChanged` reports later changes only, so the first face has to be set here.
    updateMoreButton();
}

void ToolStrip::setMoreIsOpen(bool isOpen)
{
    moreIsOpen_ = isOpen;
    updateMoreButton();
}

NamedButton* ToolStrip::makeUndoButton()
{
    auto* button = new NamedButton(tr("Undo"), u"arrow.uturn.backward"_s, u"Ctrl+Z"_s);
    const auto follow = [this, button] { button->setEnabled(model_.canUndo()); };
    follow();
    // With the button as the context object, the connection ends when the button is destroyed, so
    // the captured pointer is not used after that.
    connect(&model_, &MarkModel::historyChanged, button, follow);
    connect(button, &NamedButton::clicked, &model_, &MarkModel::undo);
    return button;
}

void ToolStrip::updateMoreButton()
{
    // The button stands for a tool from its panel while that tool is chosen.
    const Tool tool = model_.tool();
    const bool standsForTool = std::ranges::count(MorePanel::moreTools, tool) > 0;
    if (standsForTool)
        more_->setFace(title(tool), symbolName(tool));
    else
        more_->setFace(tr("More"), u"ellipsis"_s);
    // With a tool outside `moreTools`, opening the panel turns the button on but leaves its face
    // at More.
    more_->setOn(standsForTool || moreIsOpen_);
    fit();
}

} // namespace Glimra

/*
 * Builds a button that selects its tool in the model when clicked, and takes its on state from the
 * model's tool rather than from the click itself.
 */
#include "Glimra/Marking/Controls/ToolButton.h"

using namespace Qt::StringLiterals;

namespace Glimra {

ToolButton::ToolButton(MarkModel& model, Tool tool, QWidget* parent)
    : NamedButton(title(tool), symbolName(tool), u"%1 (%2)"_s.arg(title(tool), Glimra::shortcut(tool).letter), parent)
{
    const auto follow = [this, &model, tool] { setOn(model.tool() == tool); };
    follow();
    connect(&model, &MarkModel::toolChanged, this, follow);
    connect(this, &ToolButton::clicked, &model, [&model, tool] { model.setTool(tool); });
}

} // namespace Glimra

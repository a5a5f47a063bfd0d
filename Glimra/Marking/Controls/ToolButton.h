#pragma once

#include "Glimra/Common/Widgets/NamedButton.h"
#include "Glimra/Marking/Model/MarkModel.h"

namespace Glimra {

/// Chooses a tool, and is on while the model has it.
class ToolButton : public NamedButton {
public:
    ToolButton(MarkModel& model, Tool tool, QWidget* parent = nullptr);
};

} // namespace Glimra

#pragma once

#include "Glimra/Common/Widgets/Card.h"
#include "Glimra/Marking/Model/MarkModel.h"

namespace Glimra {

class NamedButton;

/// The floating bar for choosing a tool and finishing the shot. What finishing does is up to its host.
class ToolStrip : public Card {
    Q_OBJECT

public:
    /// The editor's strip has Crop; the overlay's has Undo and Close.
    enum class Host { overlay, editor };

    static constexpr std::array primaryTools{Tool::arrow,  Tool::frame, Tool::text,
                                             Tool::number, Tool::hide,  Tool::measure};

    ToolStrip(MarkModel& model, Host host, QWidget* parent = nullptr);

    void setMoreIsOpen(bool isOpen);

signals:
    void copyRequested();
    void saveRequested();
    void moreRequested();
    void closeRequested();

private:
    NamedButton* makeUndoButton();
    void updateMoreButton();

    MarkModel& model_;
    NamedButton* more_;
    bool moreIsOpen_ = false;
};

} // namespace Glimra

#pragma once

#include "Glimra/Common/Widgets/Card.h"
#include "Glimra/Marking/Model/MarkModel.h"

class QBoxLayout;

namespace Glimra {

/// The card that opens from the strip's More button, with the other tools and the rarer ways to finish.
class MorePanel : public Card {
    Q_OBJECT

public:
    struct Options {
        bool isWindow = false; ///< Offers the Shadow switch.
        bool offersEditor = false;
        bool showsStyle = false;
    };

    static constexpr std::array moreTools{Tool::marker, Tool::pen, Tool::oval, Tool::line, Tool::color};

    MorePanel(MarkModel& model, Options options, QWidget* parent = nullptr);

signals:
    void readTextRequested();
    void pinRequested();
    void editRequested();
    void shadowToggleRequested();
    /// A tool was chosen.
    void closeRequested();

private:
    QBoxLayout* makeToolRow(MarkModel& model);
    QBoxLayout* makeActionRow(Options options);
};

} // namespace Glimra

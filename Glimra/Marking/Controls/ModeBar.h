#pragma once

#include "Glimra/Common/Widgets/Card.h"
#include "Glimra/Marking/Controls/ShotMode.h"

namespace Glimra {

class PlainButton;

/// The dark bar shown while the user aims: a numbered button for each mode, then "whole screen" and "cancel".
class ModeBar : public Card {
    Q_OBJECT

public:
    explicit ModeBar(ShotMode mode, QWidget* parent = nullptr);

    void setMode(ShotMode mode);

signals:
    void modePicked(Glimra::ShotMode mode);
    void wholeScreenRequested();
    void cancelRequested();

private:
    std::array<PlainButton*, allShotModes.size()> modeButtons_{};
};

} // namespace Glimra

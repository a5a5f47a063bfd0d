#pragma once

#include "Glimra/Common/Widgets/Card.h"
#include "Glimra/Marking/Model/Readings.h"

namespace Glimra {

/// The small dark label with a size, a distance or a colour, and a line of advice. It sizes itself.
class ReadingChip final : public Card {
    Q_OBJECT

public:
    explicit ReadingChip(const Readout& readout, QWidget* parent = nullptr);

    void setReadout(const Readout& readout);

    QSize sizeHint() const override;

private:
    void paintEvent(QPaintEvent* event) override;
    int valueWidth() const;
    int readingWidth() const;

    Readout readout_;
};

} // namespace Glimra

#pragma once

#include <QWidget>

namespace Glimra {

/// The outline around the area of a scroll capture. It paints nothing over the area itself.
class ScrollFrame : public QWidget {
public:
    /// By how much it is larger than the area on every side.
    static constexpr int margin = 5;

private:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Glimra

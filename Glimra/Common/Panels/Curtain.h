#pragma once

#include "Platform/Screen/Display.h"

#include <QColor>
#include <QWindow>

#include <functional>
#include <optional>

namespace Glimra {

/// A translucent colour over one whole display, above every other window, which the X server draws by itself.
///
/// Raising one costs a window and its mapping: nothing of it is painted or buffered here, so it may come at a moment
/// when the GUI thread has no time to spare, as a late capture does. It looks as a panel of that colour looks: without
/// a compositor, which would blend it with black, it shows nothing. It lies above the panels of lower levels, and below
/// those of `Panel::Level::screenSaver` that show after it, such as the overlays.
class Curtain final : public QWindow {
    Q_OBJECT

public:
    Curtain(const Platform::Display& display, const QColor& colour);

    /// Gets each press, move and release of the pointer over it, also once hidden. The curtain may end meanwhile only
    /// by `deleteLater()`.
    std::function<void(const QMouseEvent&)> onPointer;

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { handOn(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { handOn(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { handOn(*event); }

private:
    void make();
    void handOn(const QMouseEvent& event) const;

    QColor colour_;
    /// The display's pixels, where the window's size in whole points reaches past them.
    std::optional<QRegion> cut_;
};

} // namespace Glimra

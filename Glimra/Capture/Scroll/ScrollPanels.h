#pragma once

#include "Glimra/Capture/Scroll/ScrollProgress.h"
#include "Glimra/Common/Panels/QuietPanel.h"

namespace Glimra {

class ScrollControls;

/// What the user sees of a scroll capture, and the ways to end it.
///
/// The keyboard stays with the program below, so that its keys scroll the page. Only Return, Enter and Esc are
/// borrowed, as hot keys, while the panels show.
class ScrollPanels : public QObject {
    Q_OBJECT

public:
    /// Shows the frame around the area and the controls beside it. Both rectangles are in screen coordinates.
    ScrollPanels(const QRectF& area, const QRectF& display, const ScrollProgress& progress);
    ~ScrollPanels() override;

    void setProgress(const ScrollProgress& progress);
    /// Hides them and gives the keys back.
    void dismiss();

signals:
    /// With `done`, the picture is to be kept.
    void endRequested(bool done);

private:
    void borrowKeys();
    bool handleKey(const QKeyEvent& event);

    QuietPanel framePanel_;
    QuietPanel controlsPanel_;
    ScrollControls* controls_;
    QStringList borrowedKeys_;
};

} // namespace Glimra

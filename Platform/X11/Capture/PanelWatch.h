#pragma once

#include "Platform/X11/Capture/RepaintWatch.h"
#include "Platform/X11/Capture/Traces.h"
#include "Platform/X11/Capture/WindowHolders.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWindow>

namespace Platform::X11 {

/// Knows where the program's panels, menus and tool tips are and lately were, and makes them vanish for a still. It
/// also tells `RepaintWatch` where each of the program's windows has gone from, panel or not.
class PanelWatch final : public QObject {
public:
    explicit PanelWatch(RepaintWatch& repaints);
    ~PanelWatch() override;

    /// The desktop pixels where a window of ours that has closed may still be seen.
    QRegion traces() const;

    /// Makes every panel vanish, and those that open later, until as many calls of `bringBack()`. Returns the desktop
    /// pixels where one may still be seen.
    Traces clearAway();
    void bringBack();

private:
    struct Trace {
        QRect rect;
        QDeadlineTimer fadedBy;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void windowGone(QWindow* window);
    void vanish(QWindow* panel);

    RepaintWatch& repaints_;
    WindowHolders holders_;
    QList<Trace> traces_;
    QList<QPointer<QWindow>> vanished_;
    int pendingStills_ = 0;
};

} // namespace Platform::X11

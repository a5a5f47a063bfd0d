#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWindow>

namespace Platform::X11 {

/// Knows where the program's panels, menus and tool tips are and lately were, and makes them vanish for a still.
class PanelWatch final : public QObject {
public:
    PanelWatch();
    ~PanelWatch() override;

    /// The desktop pixels where a panel that has closed may still be seen.
    QRegion traces() const;

    /// Makes every panel vanish, and those that open later, until as many calls of `bringBack()`. Returns the desktop
    /// pixels where one may still be seen.
    QRegion clearAway();
    void bringBack();

private:
    struct Trace {
        QRect rect;
        QDeadlineTimer fadedBy;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void vanish(QWindow* panel);

    QList<Trace> traces_;
    QList<QPointer<QWindow>> vanished_;
    int pendingStills_ = 0;
};

} // namespace Platform::X11

#pragma once

#include <QObject>
#include <QPointF>

#include <optional>

/// Follows horizontal drags on a widget, which still gets its own events. Every drag that reported a change reports
/// exactly one end, also when the grab is lost or the widget is hidden.
class HeldDrag : public QObject {
    Q_OBJECT

public:
    /// Belongs to `target`. A drag starts once the pointer has moved `minimumDistance`.
    HeldDrag(QWidget* target, double minimumDistance);

    bool isHeld() const { return last_.has_value(); }
    /// Ends a running drag at its last width, and ignores the pointer until the next press.
    void endIfCancelled();

signals:
    /// `width` is the distance from the press, positive to the right.
    void changed(double width);
    void ended(double width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(QPointF position);
    void releaseAt(QPointF position);

    double minimumDistance_;
    std::optional<QPointF> press_;
    /// The width of the latest change that has no end yet.
    std::optional<double> last_;
};

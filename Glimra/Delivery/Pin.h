#pragma once

#include "Glimra/Common/Panels/QuietPanel.h"

#include <QImage>

class QMenu;

namespace Glimra {

/// A finished shot that floats above other windows until it is closed.
class Pin : public QuietPanel {
    Q_OBJECT

public:
    static constexpr qreal cornerRadius = 6;

    /// Shows a new pin around the pointer.
    static Pin* open(const QImage& image, double scale);
    /// Oldest first.
    static QList<Pin*> all();

    void remove();
    /// About its centre, from 60 points on the longer side up to four times the natural size.
    void zoom(double factor);
    void actualSize();
    void moveTo(QPoint topLeft);
    void copyPicture();
    /// A new context menu, which goes when it closes.
    QMenu* menu();

private:
    Pin(QImage image, double scale);

    QSizeF naturalSize() const { return QSizeF(image_.size()) / scale_; }
    double largestFactor() const;
    void place();

    QImage image_;
    double scale_;
    // Kept apart from the frame, whose whole points would let both drift with every step.
    double factor_ = 1;
    QPointF centre_;
};

void closeAllPins();

} // namespace Glimra

#pragma once

#include "PelkoDesign/Dials/PelkoRing.h"
#include "PelkoDesign/Drawing/PelkoText.h"
#include "PelkoDesign/Foundation/PelkoComponent.h"

/// The base of the round gauges. The face is the largest square in the middle of the widget and never mirrors; the
/// caller's content lies in its centre, and follows the layout direction.
class PelkoRoundGauge : public PelkoComponent {
    Q_OBJECT

public:
    QWidget* content() const { return content_; }
    /// Takes the widget over, and deletes the one before it.
    void setContent(QWidget* content);

    QSize sizeHint() const override { return {preferredSide_, preferredSide_}; }

protected:
    PelkoRoundGauge(int preferredSide, QWidget* parent);

    QRectF face() const;
    /// The overhang of something that reaches this far beyond the face.
    QMarginsF overhangOfFace(double reach) const;
    /// Puts the two ends of a range at the bottom of the face, `inset` of its side in from the left and the right.
    void drawEnds(QPainter& painter, const PelkoText& lower, const PelkoText& upper, double inset,
                  double minimumScale) const;

    bool event(QEvent* event) override;

private:
    void placeContent();

    int preferredSide_;
    QPointer<QWidget> content_;
};

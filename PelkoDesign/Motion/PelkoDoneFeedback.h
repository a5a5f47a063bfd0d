#pragma once

#include "PelkoDesign/Foundation/PelkoComponent.h"
#include "PelkoDesign/Motion/PelkoAnimatedValue.h"

/// A symbol that gives way to another when something turns done, with `successFeedback` for the haptic.
class PelkoDoneFeedback : public PelkoComponent {
    Q_OBJECT

public:
    struct Values {
        bool done = false;
        /// The done state was celebrated before, and is not celebrated again.
        bool alreadyFelt = false;
    };

    /// Draws the symbol of one state.
    using Draw = std::function<void(QPainter& painter, const QRectF& bounds, bool done)>;

    PelkoDoneFeedback(Values values, Draw draw, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

    QSize sizeHint() const override;

protected:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;

private:
    Values values_;
    Draw draw_;
    /// From 0, not done, to 1, done.
    PelkoAnimatedValue share_;
};

#pragma once

#include "PelkoDesign/Motion/PelkoAnimatedValue.h"
#include "PelkoDesign/Motion/PelkoVeil.h"

/// Wipes a widget in from its leading edge when it is first shown, once. Under reduced motion it fades in.
class PelkoReveal : public PelkoVeil {
    Q_OBJECT

public:
    struct Values {
        bool enabled = true;
        /// How long the wipe takes.
        double seconds = PelkoTokens::Motion::slow;
    };

    PelkoReveal(Values values, QWidget* content, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

protected:
    void showEvent(QShowEvent* event) override;
    void environmentChanged() override;

private:
    PelkoMotion::Rule rule() const;
    void advance();
    void applyProgress();

    Values values_;
    PelkoAnimatedValue progress_;
};

#pragma once

#include "PelkoDesign/Motion/PelkoAnimatedValue.h"
#include "PelkoDesign/Motion/PelkoVeil.h"

/// Draws a dimension line in whenever it is shown or its key changes. Under reduced motion the content fades in.
class PelkoDimensionReveal : public PelkoVeil {
    Q_OBJECT

public:
    /// Gives the content the fraction of its line to draw.
    using Line = std::function<void(double drawn)>;

    PelkoDimensionReveal(QVariant key, QWidget* content, Line line, QWidget* parent = nullptr);

    void setKey(const QVariant& key);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void start();

    QVariant key_;
    Line line_;
    PelkoAnimatedValue drawn_;
    PelkoAnimatedValue opacity_;
};

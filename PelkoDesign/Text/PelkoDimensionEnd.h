#pragma once

#include "PelkoDesign/Foundation/PelkoComponent.h"

/// One line of a dimension in a technical drawing: it runs from the value out to an end mark.
class PelkoDimensionEnd : public PelkoComponent {
    Q_OBJECT

public:
    /// The leading line lies left of the value, in either layout direction.
    enum class Side { leading, trailing };

    struct Values {
        Side side = Side::leading;
        /// How much of the line is drawn, from 0 to 1. What is not finite counts as 1.
        double drawn = 1;
        PelkoColor hue = PelkoColors::secondary;
    };

    static constexpr int minimumWidth = 22;
    static constexpr int minimumHeight = 14;

    explicit PelkoDimensionEnd(const Values& values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(const Values& values);

    static void draw(QPainter& painter, const QRectF& rect, const Values& values, const PelkoEnvironment& environment);

    QSize sizeHint() const override { return {minimumWidth, minimumHeight}; }
    Exposure exposure() const override { return Exposure::hidden; }

protected:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;

private:
    Values values_;
};

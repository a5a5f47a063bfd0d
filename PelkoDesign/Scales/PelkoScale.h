#pragma once

#include "PelkoDesign/Drawing/PelkoText.h"
#include "PelkoDesign/Foundation/PelkoComponent.h"
#include "PelkoDesign/Foundation/PelkoHeldDrag.h"
#include "PelkoDesign/Motion/PelkoValueMotion.h"
#include "PelkoDesign/Scales/PelkoScaleModel.h"

/// A linear scale with ticks and a marker at the value. With `onDrag` it is a control: it can be dragged and stepped,
/// and gives `selectionFeedback` at each major tick that a drag passes.
class PelkoScale : public PelkoComponent {
    Q_OBJECT

public:
    using Values = PelkoScaleModel;
    using Tick = Values::Tick;

    explicit PelkoScale(Values values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QString spokenValue() const override;
    QAccessible::Role accessibleRole() const override;
    bool isAdjustable() const override { return bool(values_.onDrag); }
    void adjust(int steps) override;

protected:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;
    QMarginsF overhang() const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void moveTo(const Values& next);
    void applyDrag(double translation, bool ended);
    void report(double value, bool ended) const;

    QRectF canvas() const;
    void drawBand(QPainter& painter, const PelkoEnvironment& environment) const;
    void drawTexts(QPainter& painter, const PelkoEnvironment& environment) const;
    PelkoText middleText(const PelkoEnvironment& environment) const;

    Values values_;
    PelkoValueMotion motion_{this};
    PelkoAnimatedValue bandStart_{this, 0};
    PelkoAnimatedValue bandEnd_{this, 0};
    HeldDrag drag_;
    /// The value at which the running drag began.
    std::optional<double> dragStart_;
    PelkoSelectionFeedback<int> crossed_{this};
};

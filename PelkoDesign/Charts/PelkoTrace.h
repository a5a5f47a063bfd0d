#pragma once

#include "PelkoDesign/Charts/PelkoTraceModel.h"
#include "PelkoDesign/Foundation/PelkoComponent.h"

/// A timeline of states: in which of a few named lanes something was at each moment of a window.
class PelkoTrace : public PelkoComponent {
    Q_OBJECT

public:
    using Values = PelkoTraceModel;
    using Step = Values::Step;

    explicit PelkoTrace(Values values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    QString spokenValue() const override { return values_.spokenValue(); }
    QAccessible::Role accessibleRole() const override { return QAccessible::Chart; }

protected:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;

private:
    Values values_;
};

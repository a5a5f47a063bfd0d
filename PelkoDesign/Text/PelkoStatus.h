/*
 * Declares a widget that shows a wrapping text beside a symbol chosen by its level, with both
 * replaced together as one set of values.
 */
#pragma once

#include "PelkoDesign/Text/PelkoTextView.h"

/// A short status text behind the coloured symbol of its level.
class PelkoStatus : public PelkoTextView {
    Q_OBJECT

public:
    enum class Level { good, warning, problem, neutral };

    struct Values {
        QString text;
        Level level = Level::neutral;
    };

    explicit PelkoStatus(Values values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

private:
    QSizeF contentSize(double width, const PelkoEnvironment& environment) const override;
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;
    // `width` is that of the whole widget; the text gets what the symbol's column leaves of it.
    PelkoText title(double width, const PelkoEnvironment& environment) const;

    Values values_;
};

#pragma once

#include "PelkoDesign/Foundation/PelkoComponent.h"
#include "PelkoDesign/Text/PelkoValueRow.h"

/// A measured length as a technical drawing shows it: a large number between two dimension lines.
class PelkoDimension : public PelkoComponent {
    Q_OBJECT

public:
    struct Values {
        /// Spoken, never shown.
        std::optional<QString> label;
        /// The number, as the caller has formatted it.
        QString value;
        std::optional<QString> unit;
        PelkoTokens::Reading size = PelkoTokens::Reading::m;
        PelkoColor hue = PelkoColors::secondary;
        /// The number behind `value`. When it is given, its changes roll the digits.
        std::optional<double> number;
        /// How much of both lines is drawn, from 0 to 1; see `PelkoDimensionReveal`.
        double drawn = 1;
    };

    explicit PelkoDimension(Values values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

    QSize sizeHint() const override;
    QString spokenValue() const override;
    QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }

protected:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;

private:
    PelkoValueRow row(const PelkoEnvironment& environment) const;

    Values values_;
    PelkoNumberMotion motion_{this};
};

#pragma once

#include "PelkoDesign/Text/PelkoTextView.h"
#include "PelkoDesign/Text/PelkoValueRow.h"

/// One measured value: a label over a large number with its unit.
class PelkoReading : public PelkoCaptionedView {
    Q_OBJECT

public:
    struct Values {
        std::optional<QString> label;
        /// The number, as the caller has formatted it.
        QString value;
        std::optional<QString> unit;
        PelkoTokens::Reading size = PelkoTokens::Reading::m;
        bool approx = false;
        /// The number behind `value`. When it is given, its changes roll the digits.
        std::optional<double> number;
    };

    explicit PelkoReading(Values values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

    QString spokenValue() const override;

private:
    QColor captionColor(const PelkoEnvironment& environment) const override;
    QSizeF lineSize(const PelkoEnvironment& environment) const override;
    void paintLine(QPainter& painter, const QRectF& area, const PelkoEnvironment& environment) override;
    PelkoValueRow row(const PelkoEnvironment& environment) const;

    Values values_;
    PelkoNumberMotion motion_{this};
};

#pragma once

#include "PelkoDesign/Motion/PelkoNumberMotion.h"
#include "PelkoDesign/Text/PelkoTextView.h"

/// A length of time in hours and whole minutes, under an optional caption.
class PelkoDuration : public PelkoCaptionedView {
    Q_OBJECT

public:
    struct Values {
        std::optional<QString> label;
        /// What is negative or not finite counts as 0.
        double seconds = 0;
        PelkoTokens::Reading size = PelkoTokens::Reading::m;
        /// When it is given, its changes roll the digits.
        std::optional<double> step;
    };

    struct Part {
        QString number;
        QString unit;
    };

    explicit PelkoDuration(Values values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

    /// The minutes, with the hours before them from an hour on.
    static std::vector<Part> parts(const PelkoLocale& locale, double seconds);
    /// As in "1 h 05 min".
    static QString spoken(const PelkoLocale& locale, double seconds);

    QString spokenValue() const override;

private:
    QColor captionColor(const PelkoEnvironment& environment) const override;
    QSizeF lineSize(const PelkoEnvironment& environment) const override;
    void paintLine(QPainter& painter, const QRectF& area, const PelkoEnvironment& environment) override;
    PelkoText text(const PelkoEnvironment& environment) const;

    Values values_;
    PelkoNumberMotion motion_{this};
};

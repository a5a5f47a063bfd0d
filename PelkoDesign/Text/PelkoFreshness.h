#pragma once

#include "PelkoDesign/Motion/PelkoNumberMotion.h"
#include "PelkoDesign/Text/PelkoTextView.h"

#include <QTimer>

/// A line that says when a value was last updated and where it came from, and warns once that is too long ago.
class PelkoFreshness : public PelkoTextView {
    Q_OBJECT

public:
    enum class Verb { updated, checked };

    struct Values {
        PelkoDate updated;
        Verb verb = Verb::updated;
        QString source;
        /// The age in seconds beyond which the value is out of date.
        double staleAfter = qInf();
        /// Stands for the present. Without it the line follows the clock, minute by minute, while it is shown.
        std::optional<PelkoDate> fixedNow;
    };

    explicit PelkoFreshness(Values values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

    /// The time alone on the same day; else with the day, and in another year with the year too.
    static QString dateText(PelkoDate updated, PelkoDate now, const PelkoLocale& locale, const PelkoCalendar& calendar);

    QString spokenLabel() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// All of the line that depends on the present.
    struct Moment {
        QString shown;
        bool stale = false;

        bool operator==(const Moment&) const = default;
    };

    QSizeF contentSize(double width, const PelkoEnvironment& environment) const override;
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;
    Moment moment(const PelkoEnvironment& environment) const;
    std::vector<PelkoTextRun> content(const PelkoEnvironment& environment) const;
    void refresh();

    Values values_;
    PelkoDate now_;
    Moment moment_;
    QTimer* nextMinute_;
    PelkoTextTransition motion_{this};
};

#pragma once

#include "PelkoDesign/Foundation/PelkoComponent.h"
#include "PelkoDesign/Foundation/PelkoHeldDrag.h"
#include "PelkoDesign/Motion/PelkoValueMotion.h"
#include "PelkoDesign/Scales/PelkoTrackDrag.h"

#include <vector>

/// A slim bar that is filled up to the value. With `onDrag` it is a control, and gives `selectionFeedback` whenever a
/// drag passes one of its marks.
class PelkoTape : public PelkoComponent {
    Q_OBJECT

public:
    enum class Style {
        full, ///< With marks, ghost and ribbon.
        compact, ///< The track and the bar.
        hairline, ///< The bar alone.
    };

    struct Values {
        QString label;
        /// Spoken in place of the value and its scale.
        std::optional<QString> spoken;
        PelkoMeasure measure;
        std::vector<double> marks;
        PelkoColor hue = PelkoColors::blue;
        Style style = Style::full;
        /// Draws a highlight pill at the value.
        bool ribbon = false;
        /// A second value, drawn as a dashed outline.
        std::optional<double> ghost;
        /// The bar is animated only when this changes with it, so a value that creeps costs no frames.
        std::optional<double> step;
        PelkoDragHandler onDrag;
        /// Gets +1 or -1 from assistive technologies; the owner works out the new value.
        std::function<void(int steps)> onStep;
    };

    explicit PelkoTape(Values values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

    /// Those strictly inside the range, thinned evenly to at most 40.
    static std::vector<double> visibleMarks(std::vector<double> marks, PelkoRange range);
    /// How many lie at or below `value`, inside the range or not.
    static int crossedMarks(const std::vector<double>& marks, double value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QString spokenValue() const override;
    QAccessible::Role accessibleRole() const override;
    bool isAdjustable() const override { return bool(values_.onStep); }
    void adjust(int steps) override;

protected:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;
    QMarginsF overhang() const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void applyDrag(double translation, bool ended);
    void drawTape(QPainter& painter, const PelkoEnvironment& environment, QSizeF size) const;

    Values values_;
    PelkoValueMotion motion_{this};
    HeldDrag drag_;
    /// The value at which the running drag began.
    std::optional<double> dragStart_;
    PelkoSelectionFeedback<int> crossed_{this};
};

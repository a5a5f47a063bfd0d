#pragma once

#include "PelkoDesign/Motion/PelkoNumberMotion.h"

/// The font of a large number.
PelkoFont pelkoNumberFont(double points);

/// A large number with its unit and, if it is approximate, the mark for that, on one baseline. The row runs in the
/// direction of the unit's script, whatever the direction around it.
class PelkoValueRow {
public:
    PelkoValueRow(const QString& value, const std::optional<QString>& unit, PelkoTokens::Reading size, bool approx,
                  const PelkoEnvironment& environment);

    QSizeF size() const;

    /// Only the number gives way: it shrinks down to `minimumScale`, then loses its end.
    void fit(double width, double minimumScale);
    void paint(QPainter& painter, QPointF topLeft, PelkoTextTransition& numberMotion) const;

private:
    double ascent() const;

    /// From left to right.
    std::vector<PelkoText> pieces_;
    size_t numberIndex_ = 0;
};

#pragma once

// What the tests of the design library share.

#include "PelkoDesign/Foundation/PelkoComponent.h"
#include "tests/support/Testing.h"

#include <QAnimationDriver>

#include <limits>

namespace Testing {

inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
inline constexpr double infinity = std::numeric_limits<double>::infinity();

/// While it lives, animations move only when they are told to.
class AnimationClock : private QAnimationDriver {
public:
    AnimationClock();
    ~AnimationClock() override;

    void pass(double seconds);
    /// Until every animation has long come to rest.
    void settle();
    /// Whether any animation still asks for frames.
    bool isTicking() const;

private:
    qint64 elapsed() const override { return elapsed_; }
    void start() override;

    qint64 elapsed_ = 0;
};

/// A white window that shows one widget with a margin around it, to see all that the widget paints.
class Stage : public QWidget {
public:
    static constexpr int margin = 40;

    /// Takes the widget over.
    Stage(QWidget* widget, QSize size);

    QImage picture();
    /// The colour at a point of the widget, which may lie beyond its bounds.
    QColor colorAt(QPointF point);
};

/// As in "2026-03-29T01:30:00+01:00".
PelkoDate dateOf(const char* isoText);

QString spokenLabel(QWidget& widget);
QString spokenValue(QWidget& widget);

} // namespace Testing

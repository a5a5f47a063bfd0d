#pragma once

#include "PelkoDesign/Foundation/PelkoEnvironment.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

class PelkoOverhang;

/// The base of the library's widgets: it follows the environment, may paint beyond its bounds, and is one element to
/// assistive technologies, named by its `accessibleName`.
///
/// A component has a `Values` struct. Its `setValues` stores them, sets the accessible name and calls `valuesChanged`.
class PelkoComponent : public QWidget {
    Q_OBJECT

public:
    /// What assistive technologies find here.
    enum class Exposure {
        element, ///< One element; the children are ignored.
        children, ///< Only a group of its children.
        hidden,
    };

    ~PelkoComponent() override;

    PelkoEnvironment environment() const { return PelkoEnvironment::of(this); }

    /// Use it in place of `update()`, which misses what is painted beyond the bounds.
    void redraw();

    virtual Exposure exposure() const { return Exposure::element; }
    virtual QString spokenLabel() const { return accessibleName(); }
    virtual QString spokenValue() const { return {}; }
    virtual QAccessible::Role accessibleRole() const { return QAccessible::Indicator; }
    virtual bool isSelected() const { return false; }
    /// Whether assistive technologies may call `adjust`, with +1 to increment and -1 to decrement.
    virtual bool isAdjustable() const { return false; }
    virtual void adjust(int /*steps*/) {}

signals:
    /// For a host with a haptic device.
    void selectionFeedback();
    void successFeedback();

protected:
    explicit PelkoComponent(QWidget* parent);

    /// The painter is antialiased. What it paints beyond `rect()` shows as far as `overhang` allows.
    virtual void paint(QPainter& painter, const PelkoEnvironment& environment) = 0;
    /// How far `paint` reaches beyond `rect()`. Layouts do not count it. Asked again on `redraw` and on a resize.
    virtual QMarginsF overhang() const { return {}; }
    /// Runs under a clip that leaves `rect()` out. It need only repeat what reaches that far.
    virtual void paintOverhang(QPainter& painter, const PelkoEnvironment& environment) { paint(painter, environment); }
    /// The place to drop what was worked out from the old environment. It is always called before the next `paint`.
    virtual void environmentChanged() {}

    /// Repaints, has the layout ask for the size again and tells assistive technologies.
    void valuesChanged();
    /// Flips what is painted from now on, in a right-to-left layout.
    void mirrorIfRightToLeft(QPainter& painter) const;
    QRectF bounds() const { return rect(); }
    /// Left, or right in a right-to-left layout.
    Qt::Alignment leading() const { return isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft; }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) final;

private:
    friend class PelkoOverhang;

    void followEnvironment();
    void placeOverhang();
    const PelkoEnvironment& prepare(QPainter& painter);

    std::optional<PelkoEnvironment> followed_;
    QPointer<PelkoOverhang> overhang_;
};

/// Plays a component's selection haptic whenever a value changes, whatever the environment.
template <typename Value>
class PelkoSelectionFeedback {
public:
    explicit PelkoSelectionFeedback(PelkoComponent* owner)
        : owner_(owner)
    {}

    /// The first value is no change.
    void trigger(const Value& value)
    {
        const bool isChange = last_.has_value() && !(*last_ == value);
        last_.emplace(value);
        if (isChange)
            emit owner_->selectionFeedback();
    }

private:
    PelkoComponent* owner_;
    std::optional<Value> last_;
};

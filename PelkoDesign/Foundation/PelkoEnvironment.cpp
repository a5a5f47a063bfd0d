/*
 * Works out a widget's surroundings by walking up to its topmost parent and applying what each
 * widget sets on the way back down. Changes are kept as a property on the widget that makes them,
 * so they need no registry. After a change is stored, an event goes down the tree and its
 * receivers work out their environment again.
 */
#include "PelkoDesign/Foundation/PelkoEnvironment.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

using PelkoTokens::TextStyle;

namespace {

constexpr const char* changeProperty = "pelkoEnvironmentChange";

PelkoEnvironment inherited(const QWidget& widget)
{
    const QWidget* const parent = widget.parentWidget();
    // The parent comes first, so the nearest widget has the last word. Within one widget, the
    // change runs after locale and palette and can override both.
    PelkoEnvironment environment = parent ? inherited(*parent) : PelkoEnvironment();
    if (!parent || widget.testAttribute(Qt::WA_SetLocale))
        environment.locale = PelkoLocale::from(widget.locale());
    const QPalette& palette = widget.palette();
    // A palette that leaves the window colour alone says nothing about darkness, and the inherited
    // value stays.
    if (!parent || (widget.testAttribute(Qt::WA_SetPalette) && palette.isBrushSet(QPalette::Active, QPalette::Window)))
        environment.isDark = palette.color(QPalette::Active, QPalette::Window).lightnessF() < 0.5F;
    if (const auto change = widget.property(changeProperty).value<PelkoEnvironment::Change>())
        change(environment);
    return environment;
}

/// Large text is legible already, so it takes only a share of the growth.
double growthShare(TextStyle style)
{
    switch (style) {
    case TextStyle::largeTitle:
        return 0.4;
    case TextStyle::title:
        return 0.5;
    case TextStyle::title2:
        return 0.6;
    case TextStyle::title3:
        return 0.7;
    default:
        return 1;
    }
}

} // namespace

PelkoEnvironment PelkoEnvironment::of(const QWidget* widget)
{
    constexpr double smallestTextScale = 0.5;
    constexpr double largestTextScale = 4;

    PelkoEnvironment environment = inherited(*widget);
    // Set after all changes have run, so none of them can alter the direction.
    environment.direction = widget->layoutDirection();
    double& scale = environment.textScale;
    // NaN would pass through the clamp, and as it never equals itself, each comparison of
    // environments would then find a change. A scale of 10 becomes 4.
    scale = std::isnan(scale) ? 1 : std::clamp(scale, smallestTextScale, largestTextScale);
    return environment;
}

void PelkoEnvironment::set(QWidget* widget, const Change& change)
{
    widget->setProperty(changeProperty, QVariant::fromValue(change));
    notify(widget);
}

void PelkoEnvironment::notify(QWidget* widget)
{
    QEvent event(changeEvent());
    QCoreApplication::sendEvent(widget, &event);
    // A receiver may rebuild what lies inside it or beside it.
    const QList<QWidget*> found = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Guarded pointers turn null when a receiver deletes a sibling, which is then skipped.
    for (const QPointer<QWidget>& child : QList<QPointer<QWidget>>(found.begin(), found.end())) {
        if (child)
            notify(child);
    }
}

QEvent::Type PelkoEnvironment::changeEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

QColor PelkoEnvironment::accentable(const PelkoColor& color) const
{
    return (renderingMode == PelkoRenderingMode::accented ? accent : color).resolved(isDark);
}

double PelkoEnvironment::scaled(double length, TextStyle style) const
{
    // At a text scale of 2, a length of 30 becomes 42 for a large title (30 × 1.4) and 60 for a
    // style with the full share.
    return length * (1 + (textScale - 1) * growthShare(style));
}

double PelkoEnvironment::points(PelkoTokens::Reading size) const
{
    return scaled(PelkoTokens::points(size), PelkoTokens::textStyle(size));
}

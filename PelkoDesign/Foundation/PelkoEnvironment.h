#pragma once

#include "PelkoDesign/Drawing/PelkoColors.h"
#include "PelkoDesign/Locale/PelkoCalendar.h"
#include "PelkoDesign/Locale/PelkoLocale.h"
#include "PelkoDesign/Tokens/PelkoTokens.h"

#include <QEvent>

#include <functional>
#include <optional>

class QWidget;

/// How the host shows a component: in its own colours, or in one tint, as on a lock screen.
enum class PelkoRenderingMode { fullColor, accented, vibrant };

/// Decides whether a component draws its tinted form.
struct PelkoTintReader {
    std::optional<bool> forced;
    PelkoRenderingMode mode = PelkoRenderingMode::fullColor;

    bool tinted() const { return forced.value_or(mode != PelkoRenderingMode::fullColor); }
};

/// All that a component takes from its surroundings. Any widget, the library's or not, can change it for itself and
/// everything inside it:
///
///     PelkoEnvironment::set(card, [](PelkoEnvironment& environment) { environment.reduceMotion = true; });
struct PelkoEnvironment {
    /// Follows `QWidget::setLocale`, unless it is set here.
    PelkoLocale locale;
    /// Always the widget's own: change it with `QWidget::setLayoutDirection`, which layouts follow too.
    Qt::LayoutDirection direction = Qt::LeftToRight;
    PelkoCalendar calendar;
    /// Follows the palette, unless it is set here.
    bool isDark = false;
    /// The user's text size, as a factor on body text.
    double textScale = 1;
    bool reduceMotion = false;
    /// The display is dimmed.
    bool luminanceReduced = false;
    /// The host shows a placeholder, or hides private content.
    bool redacted = false;
    /// The user is looking: false keeps a success from being celebrated.
    bool sceneActive = true;
    PelkoRenderingMode renderingMode = PelkoRenderingMode::fullColor;
    /// Forces the tinted or the full-colour form, whatever the rendering mode.
    std::optional<bool> pelkoTinted;
    /// The colour of value shapes in the accented rendering mode.
    PelkoColor accent = PelkoColors::primary;
    /// The colour of numbers.
    PelkoColor foreground = PelkoColors::primary;
    /// The colour of labels and units, in place of the secondary one.
    std::optional<PelkoColor> pelkoQuiet;

    using Change = std::function<void(PelkoEnvironment&)>;

    static PelkoEnvironment of(const QWidget* widget);
    /// Replaces the change that `widget` made before; an empty one takes it back.
    static void set(QWidget* widget, const Change& change);
    /// Has the components in `widget` look at their surroundings again, by sending them `changeEvent()`.
    static void notify(QWidget* widget);
    static QEvent::Type changeEvent();

    QColor color(const PelkoColor& color) const { return color.resolved(isDark); }
    /// The colour of a shape that carries the value.
    QColor accentable(const PelkoColor& color) const;
    QColor quietText() const { return color(pelkoQuiet.value_or(PelkoColors::secondary)); }
    bool tinted() const { return PelkoTintReader{pelkoTinted, renderingMode}.tinted(); }
    bool isRightToLeft() const { return direction == Qt::RightToLeft; }

    /// A length that grows with the text scale as text of `style` does.
    double scaled(double length, PelkoTokens::TextStyle style) const;
    /// The size of a reading's number.
    double points(PelkoTokens::Reading size) const;

    bool operator==(const PelkoEnvironment&) const = default;
};

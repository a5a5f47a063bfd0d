#pragma once

#include "Glimra/Common/Panels/Panel.h"

#include <QVariantAnimation>

#include <chrono>
#include <functional>
#include <optional>

namespace Glimra {

/// A transparent panel that floats over other programs: give it a content and a frame, then `show()` or `fadeIn()`.
///
/// The window is larger than its frame by the room for the shadow, so place it with `setFrame()` alone. Without a
/// compositor it is cut to its outline, has no shadow, and neither fades nor lets anything shine through.
class QuietPanel : public Panel {
    Q_OBJECT

public:
    struct Options {
        Level level = Level::status;
        bool shadow = false;
        /// Clicks and the wheel go to what lies below, and the panel never has the keys.
        bool ignoresMouse = false;
        /// Says that the content paints a solid rounded rectangle over the whole frame. Without it, the outline is
        /// whatever the content paints at least half opaque when the panel is shown or resized.
        std::optional<double> cornerRadius;
    };

    explicit QuietPanel(const Options& options);

    /// Is offered every key press first, and returns true to consume it. To end the panel from here, `deleteLater()`.
    std::function<bool(const QKeyEvent&)> onKey;

    /// Where the content lies, in screen coordinates.
    QRect frame() const;
    void setFrame(const QRect& frame);

    /// Takes the keyboard focus, as a click on the panel does. It arrives a moment later, and goes back on hiding.
    void takeKeys();

    double opacity() const { return opacity_; }
    void setOpacity(double opacity);
    /// Shows the panel, fading from nothing to its opacity.
    void fadeIn(std::chrono::milliseconds duration);
    /// Fades to nothing, hides, and emits `fadedOut()`.
    void fadeOut(std::chrono::milliseconds duration);

    void setVisible(bool visible) override;

signals:
    void fadedOut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fade(double from, double to, std::chrono::milliseconds duration);
    void setPresence(double presence);
    void applyShape();
    QRegion outlineInPixels();

    Options options_;
    double opacity_ = 1;
    double presence_ = 1; ///< How far it has faded in.
    QVariantAnimation fading_;
};

} // namespace Glimra

#pragma once

#include <QPointer>
#include <QWidget>

namespace Glimra {

/// A borderless window above all ordinary ones, on every workspace, without a taskbar entry and in no shot. Showing it
/// leaves the focus where it is.
class Panel : public QWidget {
    Q_OBJECT

public:
    /// A panel lies above those of a lower level, and above older ones of its own.
    enum class Level {
        floating, ///< Pins.
        status, ///< Cards, the countdown, the frame and controls of a scroll capture.
        screenSaver, ///< Curtains and overlays.
    };

    Level level() const { return level_; }

    /// Takes over the widget that fills the panel. The one before is hidden, and deleted later; null only removes it.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }

    void setVisible(bool visible) override;
    /// Above the other panels of its level.
    void bringToFront();

protected:
    explicit Panel(Level level);

    /// The native window, made if need be.
    QWindow* nativeWindow();
    void place(const QRect& geometry, QScreen* screen);
    void resizeEvent(QResizeEvent* event) override;

private:
    Level level_;
    quint64 turn_ = 0; ///< Higher for a panel that came to the front later.
    QPointer<QWidget> content_;
};

} // namespace Glimra

#pragma once

#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace Platform {

/// While it lives, every key goes to a visible window. Another program's open menu holds the keyboard itself: then
/// this keeps asking until the menu lets go. Have one at a time.
class KeyboardGrab final : public QObject {
    Q_OBJECT

public:
    explicit KeyboardGrab(QWindow* window);
    ~KeyboardGrab() override;

    bool isHeld() const { return !retry_.isActive(); }

signals:
    /// The wait is over. Not emitted when there was none.
    void obtained();

private:
    void tryAgain();
    bool tryToGrab();

    QPointer<QWindow> window_;
    QTimer retry_;
};

} // namespace Platform

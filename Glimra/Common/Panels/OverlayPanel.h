#pragma once

#include "Glimra/Common/Panels/Panel.h"
#include "Platform/Screen/Display.h"

#include <QImage>

#include <memory>
#include <span>

namespace Platform {
class KeyboardGrab;
}

namespace Platform::Memory {
class FaultInInOrder;
}

namespace Glimra {

/// The opaque panel that covers one display during a capture; black where the content paints nothing.
///
/// A new window of this size costs many times what showing it again does. So keep one per display, `warmUp()` at
/// launch, and for each capture `setContent()`, `show()`, `takeKeys()`, and at its end `hide()`. Between captures that
/// come seldom, `rest()` gives back the memory of its buffer, and `wake()` as the next one begins makes it again.
/// A content with `Qt::WA_OpaquePaintEvent` spares the panel its own painting. One that paints all of the panel at once
/// answers every expose that arose before, so that the window's first frame goes to the server once.
class OverlayPanel final : public Panel {
    Q_OBJECT

public:
    /// The panel's size is the display's, rounded up to whole points.
    explicit OverlayPanel(const Platform::Display& display);
    ~OverlayPanel() override;

    const Platform::Display& display() const { return display_; }

    /// Makes the native window and its buffers without showing anything.
    void warmUp();
    /// While hidden, gives back the pages of its buffer. The window, its buffer and the server's copy of it stay, so
    /// that the next frame needs nothing new but those pages; that frame paints the whole panel.
    void rest();
    /// Has the pages given back by `rest()` made again on threads of its own, to be ready when the panel first paints.
    void wake(int threads);
    /// The buffer that the panel paints into, or nothing where the window system gives none to touch.
    std::span<const std::byte> buffer();
    /// The same as a picture in its pixels that shares the memory, from the content's top left corner, to draw a frame
    /// into on another thread while the panel stays hidden; null where there is no such buffer. Blocks until the server
    /// has read the last frame out of it, as Qt otherwise does in the next paint, when the server may be busy with
    /// another panel's frame.
    QImage bufferToDrawInto();

    /// Takes the keyboard from everybody, the other overlay panels included: at once or, while another program's open
    /// menu holds it, as soon as that lets go. The keys go to the panel's focus widget, else to the content, while the
    /// window that the user works in keeps the input focus.
    void takeKeys();
    /// True from `takeKeys()`, also while it waits, until the panel hides, another one takes them, or `keysLost()`.
    bool hasKeys() const { return hasKeys_; }

    void setVisible(bool visible) override;

signals:
    /// A window that is no overlay panel took the focus. Until `hide()`, no other program gets a key even so.
    void keysLost();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void releaseKeys();

    Platform::Display display_;
    bool hasKeys_ = false;
    std::unique_ptr<Platform::KeyboardGrab> grab_;
    bool isResting_ = false;
    std::unique_ptr<Platform::Memory::FaultInInOrder> waking_; ///< Ends before the buffer does.
};

} // namespace Glimra

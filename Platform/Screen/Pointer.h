#pragma once

#include <QPointF>

#include <xcb/xproto.h>

#include <optional>

class QScreen;

namespace Platform {

/// In screen coordinates, exact to the pixel.
QPointF pointerPosition();
/// Moves the pointer to the pixel at this point.
void movePointer(QPointF position);
/// Whether the left, middle or right button is held, over any program.
bool isMouseButtonDown();

/// Whether the left, middle or right button is held over any program, asked now and answered later. The server answers
/// before it carries out what the program sends it after the question, such as the frames of every display.
class HeldButtons {
public:
    static HeldButtons ask();

    HeldButtons(const HeldButtons&) = delete;
    HeldButtons& operator=(const HeldButtons&) = delete;
    HeldButtons(HeldButtons&&) = default;
    HeldButtons& operator=(HeldButtons&&) = default;
    ~HeldButtons() = default;

    /// Waits for the answer where it has not come yet.
    bool areAnyDown();
    /// Whether the answer has come.
    bool hasAnswer();

private:
    HeldButtons() = default;
    void take(xcb_query_pointer_reply_t* reply);

    unsigned int sequence_ = 0;
    std::optional<bool> answer_;
};
/// The primary screen when the pointer is on none, null when there is none at all.
QScreen* screenUnderPointer();

} // namespace Platform

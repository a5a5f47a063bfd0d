#pragma once

#include "tests/desktop/TestDesktop.h"

#include <QImage>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace Testing {

/// Draws a picture into another program's window as a busy program does: only some time after the window was last
/// uncovered, so that meanwhile the server shows its plain background there. The window should have no picture of its
/// own.
class SlowPainter {
public:
    /// Draws it for the first time once the delay has passed.
    SlowPainter(const TestDesktop& desktop, xcb_window_t window, std::chrono::milliseconds delay, QImage picture);
    Q_DISABLE_COPY_MOVE(SlowPainter)

    /// Draws it at once, as a program does while it scrolls.
    void setPicture(QImage picture);

private:
    void run(const std::stop_token& stop);
    void draw();

    XClient client_;
    xcb_window_t window_;
    std::chrono::milliseconds delay_;
    std::mutex mutex_;
    QImage picture_;
    std::atomic<bool> drawsNow_ = false;
    std::jthread thread_;
};

} // namespace Testing

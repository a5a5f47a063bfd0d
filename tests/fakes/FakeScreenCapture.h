#pragma once

#include "Platform/Screen/ScreenCapture.h"

namespace Testing {

/// A desktop made of plain fields, whose captures can hang, fail or lose their display. Link `FakeScreen`.
class FakeScreenCapture final : public Platform::ScreenCapture {
public:
    /// Starts with a grey still of each of Qt's screens.
    FakeScreenCapture();
    ~FakeScreenCapture() override;

    static Platform::DisplayStill greyStill(const Platform::Display& display);

    bool permitted = true;
    /// Also says which displays there are.
    QList<Platform::DisplayStill> displayStills;
    /// A shot of a window that is not in here gives `windowGone`.
    QList<Platform::WindowOnScreen> windowsOnScreen;
    std::optional<QString> frontAppName;
    /// When set, what stills, shots and new streams end with.
    std::error_code error;
    /// When set, each still also goes to the work on bands in bands of this many rows, as the real capture's may.
    int rowsPerBand = 0;
    /// Holds back the answers until `answer()`.
    bool hangs = false;
    /// How often `rest()` was called.
    int rests = 0;

    /// How far the picture of a window with its shadow reaches beyond the frame, in points.
    static constexpr int shadowReach = 20;

    /// Gives the answers that were held back, from the fields as they are now.
    void answer();
    /// Emits `displaysChanged()` and stops the stream.
    void loseDisplay(quint32 id);

    bool isStreaming() const { return stream_ != nullptr; }
    /// Hands a frame to the running stream, on another thread, and waits for that.
    void sendFrame(const QImage& frame);
    /// Lets the running stream stop by itself.
    void endStream(std::error_code reason = {});

    bool isPermitted() const override { return permitted; }
    QList<Platform::Display> displays() const override;
    QList<Platform::WindowOnScreen> windows() const override { return windowsOnScreen; }
    std::optional<QString> frontApp() const override { return frontAppName; }
    void stills(QObject* receiver, Handler<QList<Platform::DisplayStill>> done, StillWork eachRead,
                RowsWork eachRows) override;
    void shot(const Platform::WindowOnScreen& window, bool shadow, const Platform::WindowSeen& seen, QObject* receiver,
              Handler<Platform::WindowShot> done) override;
    void rest() override { ++rests; }
    std::unique_ptr<Platform::FrameStream> stream(const Platform::DisplayStill& still, const QRectF& area,
                                                  Platform::FrameStream::Handlers handlers) override;

private:
    class Stream;

    void answerLater(QObject* receiver, std::function<void()> reply);

    std::vector<std::function<void()>> heldBack_;
    Stream* stream_ = nullptr;
};

} // namespace Testing

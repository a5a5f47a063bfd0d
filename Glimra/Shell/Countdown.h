#pragma once

#include "Glimra/Common/Panels/QuietPanel.h"
#include "Platform/Clock.h"

namespace Glimra {

/// Three seconds to prepare the screen, counted on a small panel that follows the pointer from display to display.
class Countdown : public QObject {
    Q_OBJECT

public:
    /// Starts anew when it is counting.
    void start();
    void cancel();

    /// Null while it is not counting.
    QuietPanel* panel() const { return panel_.get(); }

signals:
    /// The time is up and the panel has gone.
    void finished();

private:
    void count(int second);
    void showPanel(int second);

    std::unique_ptr<QuietPanel> panel_;
    Platform::Delay nextSecond_;
};

} // namespace Glimra

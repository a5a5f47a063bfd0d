#pragma once

#include "tests/program/RunningGlimra.h"

#include <QDeadlineTimer>

namespace Abuse {

/// Keeps an eye on the real program for a long run: notes what was done to it, and ends the run with what it had said
/// when it reports a fault, dies, or stops answering.
class Watch {
public:
    explicit Watch(Testing::TestDesktop& desktop);

    /// The one now running, after a launch.
    void follow(Testing::RunningGlimra& glimra) { glimra_ = &glimra; }
    void note(const QString& action);

    /// Fails on a report of the sanitizers. False when it ended by itself with success, as after Quit.
    bool lives();
    /// Fails unless the program answers its menu within a generous limit, which a hang exceeds.
    void checkAnswers();
    [[noreturn]] void fail(const QString& why) const;

    int actions() const { return count_; }

private:
    Testing::TestDesktop& desktop_;
    Testing::RunningGlimra* glimra_ = nullptr;
    QStringList recent_;
    int count_ = 0;
};

/// Until the deadline, or for a minute.
bool eventuallyBefore(const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::minutes(1));

/// A window of another program with lines of text, for reading and for a window to take.
QImage pageOfText(QSize size);

} // namespace Abuse

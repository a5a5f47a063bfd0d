#pragma once

#include "tests/program/RunningGlimra.h"

#include <QDeadlineTimer>
#include <QMutex>

#include <atomic>
#include <thread>

namespace Abuse {

/// Keeps an eye on the real program for a long run: notes what was done to it, and ends the run with what it had said
/// when it reports a fault, dies, or stops answering.
class Watch {
public:
    explicit Watch(Testing::TestDesktop& desktop);
    ~Watch();
    Q_DISABLE_COPY_MOVE(Watch)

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
    /// A call to the program that never returns stops this run too: a thread of its own ends it then.
    void guard();

    Testing::TestDesktop& desktop_;
    Testing::RunningGlimra* glimra_ = nullptr;
    mutable QMutex mutex_;
    QStringList recent_;
    int count_ = 0;
    std::atomic<qint64> lastNote_;
    std::atomic<bool> ends_ = false;
    std::thread guard_;
};

/// Until the deadline, or for a minute.
bool eventuallyBefore(const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::minutes(1));

/// A window of another program with lines of text, for reading and for a window to take.
QImage pageOfText(QSize size);

} // namespace Abuse

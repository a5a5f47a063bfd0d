#pragma once

#include <QProcessEnvironment>

#include <sys/types.h>

#include <list>
#include <optional>

namespace Testing {

/// A program on the test desktop.
class Process {
public:
    enum class Output { kept, shown };

    /// `logPath` is the stem of the files for its output; when it is empty, the output goes where ours does.
    /// `group` is the process group to join, or 0 for a new one; `input` a file descriptor, or -1 for none.
    Process(const QStringList& command, const QProcessEnvironment& environment, QString logPath, pid_t group,
            int input = -1);
    ~Process();
    Q_DISABLE_COPY_MOVE(Process)

    pid_t pid() const { return pid_; }
    bool isRunning();
    void sendSignal(int number);

    /// The exit code, or 128 plus the signal that ended it; none when it does not end. The event loop keeps running.
    std::optional<int> wait();
    int waitWithoutLimit();
    /// Asks it to end, and kills it if it does not.
    void stop();

    QByteArray output() const;
    QByteArray errors() const;

private:
    void reap(int options);

    pid_t pid_ = 0;
    QString logPath_;
    std::optional<int> exitCode_;
};

/// Programs that end together, with whatever they started, also when the test crashes.
class ProcessGroup {
public:
    /// `leftovers` is a folder to remove after a crash.
    ProcessGroup(QString logFolder, const QString& leftovers);
    ~ProcessGroup();
    Q_DISABLE_COPY_MOVE(ProcessGroup)

    Process& start(const QStringList& command, const QProcessEnvironment& environment, Process::Output output);
    /// What they all have said on their error output.
    QByteArray errors() const;

private:
    QString logFolder_;
    int lifeline_ = -1;
    std::optional<Process> janitor_;
    std::list<Process> members_;
};

} // namespace Testing

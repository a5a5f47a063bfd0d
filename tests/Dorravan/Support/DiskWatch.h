#pragma once

#include <QString>

#include <functional>

namespace Testing {

/// While it lives, it hears of each step by which the kit changes the disk, just before the step, and can refuse it.
class DiskWatch {
public:
    /// Takes the system call's name and its target. Returns the `errno` to fail with, or 0 to let it happen.
    using Judge = std::function<int(const QString& call, const QString& path)>;

    explicit DiskWatch(Judge judge);
    ~DiskWatch();
    Q_DISABLE_COPY_MOVE(DiskWatch)
};

/// While it lives, no file can grow beyond a size, as if the disk were full.
class FullDisk {
public:
    explicit FullDisk(qint64 bytesThatFit);
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    quint64 formerLimit_;
};

/// Runs the work in a process of its own, which is killed just before that step, counted from 0.
/// False when the work had fewer steps and came to its end.
bool killAtStep(int step, const std::function<void()>& work);

} // namespace Testing

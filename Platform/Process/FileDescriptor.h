#pragma once

#include <QtGlobal>

#include <unistd.h>

namespace Platform {

/// Closes what it was given, unless that is the -1 of a failed call.
class FileDescriptor {
public:
    explicit FileDescriptor(int number)
        : number_(number)
    {}
    ~FileDescriptor()
    {
        if (isOpen())
            close(number_);
    }
    Q_DISABLE_COPY_MOVE(FileDescriptor)

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

    /// For a pipe or an event counter that does not block. Safe in a signal handler.
    bool wakeReader() const
    {
        constexpr quint64 once = 1;
        return write(number_, &once, sizeof once) > 0;
    }

    /// Whether `wakeReader` was called since the last time.
    bool drain() const
    {
        bool wasWoken = false;
        for (quint64 count = 0; read(number_, &count, sizeof count) > 0;)
            wasWoken = true;
        return wasWoken;
    }

private:
    int number_;
};

} // namespace Platform

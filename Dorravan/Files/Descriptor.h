#pragma once

#include <QtGlobal>

#include <unistd.h>

namespace Dorravan {

/// Owns the result of `open`, which may be its failure.
class Descriptor {
public:
    explicit Descriptor(int number)
        : number_(number)
    {}
    ~Descriptor()
    {
        if (isOpen())
            ::close(number_);
    }
    Q_DISABLE_COPY_MOVE(Descriptor)

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

} // namespace Dorravan

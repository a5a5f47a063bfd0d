#pragma once

#include <QByteArrayView>

#include <functional>
#include <memory>
#include <span>
#include <vector>

struct isal_zstream;

namespace Dorravan {

/// Makes a zlib stream with ISA-L, in buffers that stay small however much goes through.
class Deflater {
public:
    using Sink = std::function<void(QByteArrayView compressed)>;

    explicit Deflater(Sink sink);
    ~Deflater();
    Q_DISABLE_COPY_MOVE(Deflater)

    /// Room for the next bytes, to be filled before the next call.
    std::span<uchar> append(size_t size);
    /// Ends the stream, and says whether all went well.
    [[nodiscard]] bool finish();

private:
    void compressInput();
    void passOutputOn();

    Sink sink_;
    std::unique_ptr<isal_zstream> stream_;
    std::vector<uchar> workspace_;
    std::vector<uchar> input_;
    std::vector<uchar> output_;
    size_t inputUsed_ = 0;
    bool hasFailed_ = false;
};

} // namespace Dorravan

#pragma once

#include <QByteArrayView>

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

struct isal_zstream;

namespace Dorravan {

/// Deflates one stretch of a zlib stream with ISA-L, in buffers that stay small however much goes through.
///
/// A stretch looks back at nothing before it, so stretches deflated apart, even at once, join into one stream: each
/// but the last ends on a byte with an empty stored block, and only the last has the final block. The stream's two
/// header bytes and its checksum are the joiner's to write.
class Deflater {
public:
    using Sink = std::function<void(QByteArrayView compressed)>;
    enum class Place { before, last };

    Deflater(Place place, Sink sink);
    ~Deflater();
    Q_DISABLE_COPY_MOVE(Deflater)

    /// What goes before the first stretch: deflate with a window of 32 KiB, and ISA-L's quick levels.
    static constexpr std::array<char, 2> header{0x78, 0x01};

    /// Room for the next bytes, to be filled before the next call.
    std::span<uchar> append(size_t size);
    /// Ends the stretch, and says whether all went well.
    [[nodiscard]] bool finish();
    /// Begins another stretch in the same buffers once this one has finished: they are fresh memory when made, which
    /// costs more to touch than a stretch of a few rows takes to deflate.
    void restart(Place place, Sink sink);

    /// The Adler-32 of what went in, and how much that was.
    quint32 checksum() const { return checksum_; }
    quint64 length() const { return length_; }

private:
    void compressInput();
    void passOutputOn();

    Place place_;
    Sink sink_;
    std::unique_ptr<isal_zstream> stream_;
    std::vector<uchar> workspace_;
    std::vector<uchar> input_;
    std::vector<uchar> output_;
    size_t inputUsed_ = 0;
    quint32 checksum_ = 1;
    quint64 length_ = 0;
    bool hasFailed_ = false;
};

/// The Adler-32 of two stretches one after the other, from theirs and the length of the second.
quint32 joinedChecksum(quint32 first, quint32 second, quint64 secondLength);

} // namespace Dorravan

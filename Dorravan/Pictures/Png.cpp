#include "Dorravan/Pictures/Png.h"

#include "Dorravan/Pictures/Bytes.h"
#include "Dorravan/Pictures/Deflater.h"
#include "Dorravan/Pictures/Pixels.h"
#include "Fennimor/Geometry/Rounding.h"

#include <QColorSpace>

#include <isa-l/crc.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace Dorravan::Png {
namespace {

using Bytes::bigEndian;
using Bytes::numberAt;

constexpr QByteArrayView signature = "\x89PNG\r\n\x1A\n";
/// A chunk of our own. The case of its letters says: optional, private, and to be dropped by an editor.
constexpr QByteArrayView scaleChunk = "glSC";
constexpr qsizetype fieldSize = 4;
constexpr quint8 perMetre = 1;
constexpr double inchesPerMetre = 100 / Resolution::centimetresPerInch;

quint32 checksum(QByteArrayView bytes)
{
    return crc32_gzip_refl(0, reinterpret_cast<const uchar*>(bytes.data()), bytes.size());
}

void appendChunk(QByteArray& file, QByteArrayView type, QByteArrayView contents)
{
    file += bigEndian<quint32>(contents.size());
    const qsizetype start = file.size();
    file.append(type).append(contents);
    file += bigEndian(checksum(QByteArrayView(file).sliced(start)));
}

QByteArray header(QSize size, bool withAlpha)
{
    constexpr char bitsPerChannel = 8;
    constexpr char rgb = 2;
    constexpr char rgba = 6;
    const QByteArray standardMethods(3, '\0');
    return bigEndian<quint32>(size.width()) + bigEndian<quint32>(size.height()) + bitsPerChannel
           + (withAlpha ? rgba : rgb) + standardMethods;
}

void appendColorSpace(QByteArray& file, const QImage& image)
{
    if (!Pixels::hasOwnColorSpace(image)) {
        constexpr quint8 perceptualIntent = 0;
        appendChunk(file, "sRGB", bigEndian(perceptualIntent));
        return;
    }
    // qCompress puts the length before its zlib stream.
    const QByteArray profile = qCompress(image.colorSpace().iccProfile()).mid(fieldSize);
    appendChunk(file, "iCCP", QByteArrayLiteral("Profile\0\0") + profile);
}

void appendResolution(QByteArray& file, const Resolution& resolution)
{
    const QByteArray dots = bigEndian(Fennimor::saturatingRound<qint32>(resolution.dotsPerInch * inchesPerMetre));
    appendChunk(file, "pHYs", dots + dots + bigEndian(perMetre));
    appendChunk(file, scaleChunk, resolution.note);
}

/// Rows that are deflated together, apart from the others.
struct Stripe {
    int firstRow = 0;
    int endRow = 0;
    Deflater::Place place = Deflater::Place::before;
    QByteArray* chunks = nullptr; ///< Where its IDAT chunks go.
    quint32 checksum = 1;
    quint64 length = 0;
    bool isDeflated = false;
};

/// Each row goes out as its difference from the one above, which on a screen is mostly nothing. The thread's deflater
/// is made for its first stripe, and serves again for the others.
void deflate(Stripe& stripe, const QImage& image, bool withAlpha, QByteArrayView prefix,
             std::unique_ptr<Deflater>& deflater)
{
    constexpr uchar upFilter = 2;
    const size_t rowSize = size_t(image.width()) * (withAlpha ? 4 : 3);
    // Above the first row lie zeros.
    std::vector<uchar> above(rowSize);
    std::vector<uchar> row(rowSize);
    if (stripe.firstRow > 0)
        Pixels::packRow(image, stripe.firstRow - 1, withAlpha, above.data());

    QByteArray* chunks = stripe.chunks;
    QByteArray start = prefix.toByteArray();
    Deflater::Sink sink = [chunks, &start](QByteArrayView compressed) {
        appendChunk(*chunks, "IDAT", start.isEmpty() ? compressed : QByteArrayView(start.append(compressed)));
        start.clear();
    };
    if (deflater)
        deflater->restart(stripe.place, std::move(sink));
    else
        deflater = std::make_unique<Deflater>(stripe.place, std::move(sink));
    for (int y = stripe.firstRow; y < stripe.endRow; ++y) {
        Pixels::packRow(image, y, withAlpha, row.data());
        const std::span<uchar> line = deflater->append(1 + rowSize);
        line.front() = upFilter;
        std::transform(row.begin(), row.end(), above.begin(), line.begin() + 1, std::minus());
        row.swap(above);
    }
    stripe.isDeflated = deflater->finish();
    stripe.checksum = deflater->checksum();
    stripe.length = deflater->length();
}

// A stripe of a photograph takes several times as long as one of flat colours, and a busy machine stops a thread now
// and then: stripes several times as many as the threads, each taken by the next free thread, keep them all busy to the
// end.
constexpr int mostThreads = 8;
constexpr int stripesPerThread = 4;

/// Enough rows that handing them to a thread pays, and few enough stripes that each costs the file little.
std::vector<Stripe> stripesOf(const QImage& image, bool withAlpha)
{
    constexpr qint64 leastStripeBytes = qint64(1) << 20;
    constexpr int mostStripes = mostThreads * stripesPerThread;
    const qint64 rowBytes = 1 + qint64(image.width()) * (withAlpha ? 4 : 3);
    const qint64 count = std::clamp<qint64>(rowBytes * image.height() / leastStripeBytes, 1,
                                            std::clamp<qint64>(image.height(), 1, mostStripes));
    const int rowsEach = int((image.height() + count - 1) / count);
    std::vector<Stripe> stripes;
    for (int row = 0; row < image.height(); row += rowsEach)
        stripes.push_back({row, std::min(row + rowsEach, image.height())});
    stripes.back().place = Deflater::Place::last;
    return stripes;
}

/// The stripes are deflated on up to `mostThreads` threads, this one among them, and follow each other in the file as
/// one zlib stream.
bool appendPixels(QByteArray& file, const QImage& image, bool withAlpha)
{
    std::vector<Stripe> stripes = stripesOf(image, withAlpha);
    std::vector<QByteArray> laterChunks(stripes.size() - 1);
    stripes.front().chunks = &file;
    for (size_t index = 1; index < stripes.size(); ++index)
        stripes[index].chunks = &laterChunks[index - 1];

    std::atomic<size_t> next = 0;
    const auto deflateNext = [&] {
        std::unique_ptr<Deflater> deflater;
        for (size_t index = next++; index < stripes.size(); index = next++)
            deflate(stripes[index], image, withAlpha, index == 0 ? QByteArrayView(Deflater::header) : QByteArrayView(),
                    deflater);
    };
    {
        const size_t threads =
            std::clamp<size_t>(std::thread::hardware_concurrency(), 1, std::min<size_t>(stripes.size(), mostThreads));
        std::vector<std::jthread> helpers(threads - 1);
        for (std::jthread& helper : helpers)
            helper = std::jthread(deflateNext);
        deflateNext();
    }

    quint32 checksum = 1;
    for (size_t index = 0; index < stripes.size(); ++index) {
        if (!stripes[index].isDeflated)
            return false;
        checksum = joinedChecksum(checksum, stripes[index].checksum, stripes[index].length);
        if (index > 0)
            file.append(std::exchange(laterChunks[index - 1], {}));
    }
    appendChunk(file, "IDAT", bigEndian(checksum));
    return true;
}

struct Chunk {
    QByteArrayView type;
    QByteArrayView contents;
    quint32 storedChecksum;

    bool isIntact() const { return checksum({type.begin(), contents.end()}) == storedChecksum; }
};

std::vector<Chunk> chunksOf(QByteArrayView data)
{
    std::vector<Chunk> chunks;
    QByteArrayView rest = Bytes::slice(data, signature.size(), data.size());
    while (chunks.empty() || chunks.back().type != "IEND") {
        const qsizetype length = numberAt<quint32>(rest, 0);
        if (rest.size() < length + 3 * fieldSize)
            break;
        chunks.push_back({rest.sliced(fieldSize, fieldSize), rest.sliced(2 * fieldSize, length),
                          numberAt<quint32>(rest, 2 * fieldSize + length)});
        rest = rest.sliced(length + 3 * fieldSize);
    }
    return chunks;
}

} // namespace

bool isPng(QByteArrayView data)
{
    return data.startsWith(signature);
}

std::optional<QByteArray> encode(const QImage& image, const Resolution& resolution)
{
    if (image.isNull())
        return std::nullopt;
    const bool withAlpha = Pixels::hasTransparency(image);
    // Room that is not written to costs nothing, whereas growing moves the file through fresh memory each time.
    constexpr qsizetype mostRoom = qsizetype(64) << 20;
    QByteArray file;
    file.reserve(std::min(image.sizeInBytes(), mostRoom));
    file.append(signature);
    appendChunk(file, "IHDR", header(image.size(), withAlpha));
    appendColorSpace(file, image);
    appendResolution(file, resolution);
    if (!appendPixels(file, image, withAlpha))
        return std::nullopt;
    appendChunk(file, "IEND", {});
    file.squeeze();
    return file;
}

bool isIntact(QByteArrayView data)
{
    const std::vector<Chunk> chunks = chunksOf(data);
    if (!isPng(data) || chunks.empty() || chunks.front().type != "IHDR" || chunks.back().type != "IEND")
        return false;
    const QByteArrayView sizes = chunks.front().contents;
    return Pixels::isSaneSize(numberAt<quint32>(sizes, 0), numberAt<quint32>(sizes, fieldSize))
           && std::ranges::all_of(chunks, &Chunk::isIntact);
}

Resolution resolution(QByteArrayView data)
{
    Resolution result;
    for (const Chunk& chunk : chunksOf(data)) {
        if (chunk.type == "pHYs" && chunk.isIntact() && numberAt<quint8>(chunk.contents, 2 * fieldSize) == perMetre)
            result.dotsPerInch = numberAt<quint32>(chunk.contents, 0) / inchesPerMetre;
        else if (chunk.type == scaleChunk && chunk.isIntact())
            result.note = chunk.contents.toByteArray();
    }
    return result;
}

} // namespace Dorravan::Png

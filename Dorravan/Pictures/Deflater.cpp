#include "Dorravan/Pictures/Deflater.h"

#include <isa-l/igzip_lib.h>

namespace Dorravan {
namespace {

constexpr int level = 2;
constexpr size_t workspaceSize = ISAL_DEF_LVL2_DEFAULT;
/// Small enough to stay in the processor's cache between being filled and being compressed.
constexpr size_t inputSize = 256 * 1024;
constexpr size_t outputSize = 64 * 1024;

} // namespace

Deflater::Deflater(Place place, Sink sink)
    : place_(place)
    , sink_(std::move(sink))
    , stream_(std::make_unique<isal_zstream>())
    , workspace_(workspaceSize)
    , input_(inputSize)
    , output_(outputSize)
{
    isal_deflate_init(stream_.get());
    stream_->gzip_flag = IGZIP_DEFLATE;
    stream_->level = level;
    stream_->level_buf = workspace_.data();
    stream_->level_buf_size = workspace_.size();
    stream_->next_out = output_.data();
    stream_->avail_out = output_.size();
}

Deflater::~Deflater() = default;

std::span<uchar> Deflater::append(size_t size)
{
    if (inputUsed_ + size > input_.size())
        compressInput();
    if (size > input_.size())
        input_.resize(size);
    inputUsed_ += size;
    return std::span(input_).first(inputUsed_).last(size);
}

bool Deflater::finish()
{
    if (place_ == Place::last)
        stream_->end_of_stream = 1;
    else
        stream_->flush = SYNC_FLUSH;
    compressInput();
    passOutputOn();
    return !hasFailed_;
}

void Deflater::restart(Place place, Sink sink)
{
    place_ = place;
    sink_ = std::move(sink);
    // Keeps the level and its buffer, which the stream was given.
    isal_deflate_reset(stream_.get());
    stream_->flush = NO_FLUSH;
    stream_->end_of_stream = 0;
    stream_->next_out = output_.data();
    stream_->avail_out = output_.size();
    inputUsed_ = 0;
    checksum_ = 1;
    length_ = 0;
    hasFailed_ = false;
}

void Deflater::compressInput()
{
    checksum_ = isal_adler32(checksum_, input_.data(), inputUsed_);
    length_ += inputUsed_;
    stream_->next_in = input_.data();
    stream_->avail_in = std::exchange(inputUsed_, 0);
    // Once all input is in, the stream may still hold some of it, or the block that ends it: only a call that leaves
    // room in the output has written everything.
    const bool isEnding = stream_->end_of_stream || stream_->flush != NO_FLUSH;
    const int endState = stream_->end_of_stream ? ZSTATE_END : ZSTATE_NEW_HDR;
    bool isDone = false;
    while (!hasFailed_ && !isDone) {
        hasFailed_ = isal_deflate(stream_.get()) != COMP_OK;
        const bool isFull = stream_->avail_out == 0;
        if (isFull)
            passOutputOn();
        isDone = stream_->avail_in == 0 && (!isEnding || (!isFull && stream_->internal_state.state == endState));
    }
}

void Deflater::passOutputOn()
{
    if (const qsizetype size = stream_->next_out - output_.data(); size > 0)
        sink_({output_.data(), size});
    stream_->next_out = output_.data();
    stream_->avail_out = output_.size();
}

quint32 joinedChecksum(quint32 first, quint32 second, quint64 secondLength)
{
    // A sum of bytes and a sum of those sums, both modulo the largest prime below 2^16: the second stretch's bytes
    // each count once more in the second sum for every byte before them.
    constexpr quint64 prime = 65521;
    constexpr quint32 half = 16;
    constexpr quint32 lowHalf = 0xffff;
    const quint64 shift = secondLength % prime;
    const quint64 firstSum = first & lowHalf;
    const quint64 bytes = (firstSum + (second & lowHalf) + prime - 1) % prime;
    const quint64 sums = (shift * firstSum + (first >> half) + (second >> half) + prime - shift) % prime;
    return quint32(bytes | sums << half);
}

} // namespace Dorravan

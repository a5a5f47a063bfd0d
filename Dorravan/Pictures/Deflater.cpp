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

Deflater::Deflater(Sink sink)
    : sink_(std::move(sink))
    , stream_(std::make_unique<isal_zstream>())
    , workspace_(workspaceSize)
    , input_(inputSize)
    , output_(outputSize)
{
    isal_deflate_init(stream_.get());
    stream_->gzip_flag = IGZIP_ZLIB;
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
    stream_->end_of_stream = 1;
    compressInput();
    passOutputOn();
    return !hasFailed_;
}

void Deflater::compressInput()
{
    stream_->next_in = input_.data();
    stream_->avail_in = std::exchange(inputUsed_, 0);
    const auto isDone = [this] {
        return stream_->end_of_stream ? stream_->internal_state.state == ZSTATE_END : stream_->avail_in == 0;
    };
    while (!hasFailed_ && !isDone()) {
        hasFailed_ = isal_deflate(stream_.get()) != COMP_OK;
        if (stream_->avail_out == 0)
            passOutputOn();
    }
}

void Deflater::passOutputOn()
{
    if (const qsizetype size = stream_->next_out - output_.data(); size > 0)
        sink_({output_.data(), size});
    stream_->next_out = output_.data();
    stream_->avail_out = output_.size();
}

} // namespace Dorravan

#include "Platform/X11/Capture/SocketPixels.h"

#include "Platform/Process/Memory.h"
#include "Platform/X11/Windows.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <thread>

namespace Platform::X11 {
namespace {

constexpr uint32_t allPlanes = ~0U;

/// Pages of an image's own, unmapped with it.
class OwnPages {
public:
    explicit OwnPages(size_t size)
        : size_(size)
        , memory_(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))
    {}

    ~OwnPages()
    {
        if (memory_ != MAP_FAILED)
            munmap(memory_, size_);
    }

    Q_DISABLE_COPY_MOVE(OwnPages)

    bool exists() const { return memory_ != MAP_FAILED; }

    /// Faults every page in, which the system does in one go quicker than a copy that touches them one by one. Large
    /// pages would be quicker still, but after a while of other programs' work the system first has to compact its
    /// memory to find them, and that took longer than all the rest.
    void faultIn() const
    {
        if (madvise(memory_, size_, MADV_POPULATE_WRITE) == 0)
            return;
        // Older systems know no such advice.
        for (size_t page = 0; page < size_; page += static_cast<size_t>(getpagesize()))
            static_cast<volatile uchar*>(memory_)[page] = 0;
    }

    uchar* bytes() const { return static_cast<uchar*>(memory_); }

    static void end(void* pages) { const std::unique_ptr<OwnPages> owned(static_cast<OwnPages*>(pages)); }

private:
    size_t size_;
    void* memory_;
};

/// The rows of a band whose reply stays below the size from which the heap gives a block pages of its own.
int rowsPerBand(const QRect& rect)
{
    constexpr size_t largestReply = Memory::ownPagesFrom / 2;
    const size_t rowBytes = sizeof(QRgb) * static_cast<size_t>(rect.width());
    return static_cast<int>(std::clamp<size_t>(largestReply / rowBytes, 1, static_cast<size_t>(rect.height())));
}

} // namespace

QImage readThroughSocket(xcb_connection_t* link, xcb_drawable_t drawable, const QRect& rect, QImage::Format format)
{
    // Enough to keep the server busy while the replies before are copied, and few enough that they stay small.
    constexpr int bandsInFlight = 16;
    const int bandRows = rowsPerBand(rect);

    std::deque<xcb_get_image_cookie_t> asked;
    int nextTop = rect.top();
    const auto askForMore = [&] {
        while (nextTop <= rect.bottom() && asked.size() < bandsInFlight) {
            const int rows = std::min(bandRows, rect.bottom() + 1 - nextTop);
            const auto [x, y, width, height] = fromRect({rect.left(), nextTop, rect.width(), rows});
            asked.push_back(xcb_get_image(link, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, x, y, width, height, allPlanes));
            nextTop += rows;
        }
        // Otherwise a request waits in the output buffer until its own reply is awaited.
        xcb_flush(link);
    };
    const auto dropTheRest = [&] {
        for (const xcb_get_image_cookie_t cookie : asked)
            xcb_discard_reply(link, cookie.sequence);
    };

    // A screen's pages take about as long to fault in as its pixels take to come, so another thread does that
    // meanwhile; for a small picture that thread would cost more than it saves.
    constexpr size_t faultedInAheadFrom = 4 << 20;
    std::unique_ptr<OwnPages> pages;
    std::jthread faulting;
    qsizetype bytesPerLine = 0;
    qsizetype filled = 0;
    askForMore();
    for (int top = rect.top(); !asked.empty();) {
        const auto answer = reply(xcb_get_image_reply, asked.front(), link);
        asked.pop_front();
        askForMore();
        const int rows = std::min(bandRows, rect.bottom() + 1 - top);
        const qsizetype length = answer ? xcb_get_image_data_length(answer.get()) : 0;
        if (!pages && length > 0) {
            bytesPerLine = length / rows;
            const size_t size = static_cast<size_t>(bytesPerLine) * rect.height();
            pages = std::make_unique<OwnPages>(size);
            if (pages->exists() && size >= faultedInAheadFrom)
                faulting = std::jthread([&pages = *pages] { pages.faultIn(); });
        }
        if (!answer || !pages || !pages->exists() || length != bytesPerLine * rows) {
            dropTheRest();
            return {};
        }
        std::memcpy(pages->bytes() + filled, xcb_get_image_data(answer.get()), length);
        filled += length;
        top += rows;
    }
    faulting = {};
    uchar* bytes = pages->bytes();
    return {bytes, rect.width(), rect.height(), bytesPerLine, format, OwnPages::end, pages.release()};
}

} // namespace Platform::X11

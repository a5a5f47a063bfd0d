#include "Platform/X11/Capture/PixelReader.h"

#include "Platform/Process/FaultInInOrder.h"
#include "Platform/Process/Memory.h"
#include "Platform/X11/Capture/SocketPixels.h"
#include "Platform/X11/Windows.h"

#include <QMutex>
#include <QThread>

#include <sys/mman.h>
#include <unistd.h>
#include <xcb/shm.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <thread>
#include <vector>

namespace Platform::X11 {
namespace {

constexpr uint32_t allPlanes = ~0U;
constexpr int bitsPerPixel = 32; ///< Of every depth but 16.
// For the pages of all the buffers at once: 33 MB at 4K took 12 to 15 ms on four, and hardly less on more. With two
// displays and four for each buffer and each overlay panel, sixteen in all, the reader came to its first read 8 to 32
// ms late on a busy machine.
constexpr int wakingThreads = 4;
// A still that is worked on as it comes is asked for in this many bands of rows. The work on a band takes one core
// about twice as long as the server takes to fill it, so two or three run at once.
constexpr int workedBands = 8;

/// The rows of each band in which the server fills a buffer of its own first, or of one whose pages are being made
/// again: a band at a time, so that it serves the others in between.
int rowsPerFilledBand(int width)
{
    constexpr size_t bandBytes = 1 << 20;
    return std::max(1, static_cast<int>(bandBytes / (sizeof(QRgb) * static_cast<size_t>(width))));
}

size_t bytesFor(QSize size)
{
    return sizeof(QRgb) * size.width() * size.height();
}

size_t wholePages(size_t bytes)
{
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

QImage::Format formatOf(int depth)
{
    switch (depth) {
    case 16:
        return QImage::Format_RGB16;
    case 24:
        return QImage::Format_RGB32;
    case 30:
        return QImage::Format_RGB30;
    case 32:
        return QImage::Format_ARGB32_Premultiplied;
    default:
        return QImage::Format_Invalid;
    }
}

// The server leaves anything in the top byte of a pixel without alpha, and Qt copies it as alpha. The pass is bound
// by memory, which one core cannot keep busy: a 4K still takes about half the time in four stripes.
void makeOpaque(QImage& image)
{
    constexpr QRgb opaque = 0xff000000;
    constexpr int mostStripes = 4;
    constexpr qsizetype leastStripeBytes = qsizetype(4) << 20;
    const std::span<QRgb> pixels(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb));
    const auto stripes = std::clamp<qsizetype>(image.sizeInBytes() / leastStripeBytes, 1,
                                               std::min(mostStripes, std::max(1, QThread::idealThreadCount())));
    const auto stripeOf = [&](qsizetype index) {
        const size_t begin = pixels.size() * index / stripes;
        return pixels.subspan(begin, pixels.size() * (index + 1) / stripes - begin);
    };
    const auto fill = [](std::span<QRgb> stripe) {
        for (QRgb& pixel : stripe)
            pixel |= opaque;
    };
    std::vector<std::jthread> helpers;
    for (qsizetype index = 1; index < stripes; ++index)
        helpers.emplace_back(fill, stripeOf(index));
    fill(stripeOf(0));
}

} // namespace

/// Memory that the server has mapped too.
class PixelReader::Segment {
public:
    Segment(std::shared_ptr<Link> link, size_t size)
        : link_(std::move(link))
        , id_(xcb_generate_id(link_->get()))
        , size_(size)
        , mapped_(wholePages(size))
    {
        const int file = memfd_create("glimra-pixels", MFD_CLOEXEC);
        if (file < 0)
            return;
        if (ftruncate(file, static_cast<off_t>(mapped_)) == 0)
            memory_ = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, file, 0);
        if (memory_ == MAP_FAILED)
            close(file);
        else // xcb closes the file.
            isAttached_ = succeeded(xcb_shm_attach_fd_checked(link_->get(), id_, file, false), link_->get());
    }

    ~Segment()
    {
        making_.reset();
        if (isAttached_) {
            xcb_shm_detach(link_->get(), id_);
            xcb_flush(link_->get());
        }
        if (memory_ != MAP_FAILED)
            munmap(memory_, mapped_);
    }

    Q_DISABLE_COPY_MOVE(Segment)

    /// Has the server write into every page once, a band of rows at a time, so that it serves the others in between.
    void fillFrom(xcb_drawable_t drawable, QSize size) const
    {
        const size_t rowBytes = sizeof(QRgb) * size.width();
        const int bandRows = rowsPerFilledBand(size.width());
        for (int top = 0; top < size.height(); top += bandRows) {
            const auto [x, y, width, height] =
                fromRect({0, top, size.width(), std::min(bandRows, size.height() - top)});
            const auto cookie =
                xcb_shm_get_image(link_->get(), drawable, x, y, width, height, allPlanes, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                  id_, static_cast<uint32_t>(rowBytes * top));
            if (!reply(xcb_shm_get_image_reply, cookie, link_->get()))
                return;
        }
    }

    /// Gives back its pages, the server's too; the segment stays attached, and reads as zeros until written again.
    void giveBackPages()
    {
        making_.reset();
        if (Memory::giveBackPages(memory_, mapped_))
            hasPages_ = isMappedByServer_ = false;
    }

    /// Has threads of its own fault in again the pages given back, from the top, so that the server can fill the first
    /// rows while the later ones are still being made. Nothing happens while they are at it.
    void makePagesAgain(int threads)
    {
        if (!hasPages_ && !making_)
            making_ = std::make_unique<Memory::FaultInInOrder>(memory_, mapped_, threads);
    }

    /// Blocks while `makePagesAgain()` is still making the pages before this offset.
    void awaitPagesUpTo(size_t end) const
    {
        if (!hasPages_ && making_)
            making_->awaitUpTo(end);
    }

    /// False from `giveBackPages()` until the server has filled the segment again: it maps the pages once more only as
    /// it touches them, whoever made them.
    bool isMappedByServer() const { return isMappedByServer_; }
    void setMappedByServer() { isMappedByServer_ = true; }
    bool isAttached() const { return isAttached_; }
    xcb_shm_seg_t id() const { return id_; }
    size_t size() const { return size_; }
    uchar* bytes() const { return static_cast<uchar*>(memory_); }

private:
    std::shared_ptr<Link> link_;
    xcb_shm_seg_t id_;
    size_t size_;
    size_t mapped_; ///< Whole pages, so that none is held after the others are given back.
    void* memory_ = MAP_FAILED;
    bool isAttached_ = false;
    bool hasPages_ = true;
    bool isMappedByServer_ = true;
    std::unique_ptr<Memory::FaultInInOrder> making_; ///< Ends before the memory does.
};

/// The segments that no image is using, and how many of each size should be kept.
class PixelReader::Pool {
public:
    /// Returns the sizes of the segments that are missing.
    std::vector<size_t> keepOnly(std::multiset<size_t> sizes)
    {
        const QMutexLocker lock(&mutex_);
        kept_ = std::move(sizes);
        for (auto& [size, segment] : std::exchange(idle_, {}))
            keepIfWanted(std::move(segment));
        std::vector<size_t> missing;
        for (auto size = kept_.begin(); size != kept_.end(); size = kept_.upper_bound(*size)) {
            const size_t there = idle_.count(*size) + lent_.count(*size);
            for (size_t wanted = kept_.count(*size); wanted > there; --wanted)
                missing.push_back(*size);
        }
        return missing;
    }

    /// The smallest free segment that holds this much, or null.
    std::unique_ptr<Segment> take(size_t size)
    {
        const QMutexLocker lock(&mutex_);
        const auto smallest = idle_.lower_bound(size);
        if (smallest == idle_.end())
            return nullptr;
        lent_.insert(smallest->first);
        return std::move(idle_.extract(smallest).mapped());
    }

    void giveBack(std::unique_ptr<Segment> segment)
    {
        const QMutexLocker lock(&mutex_);
        lent_.erase(lent_.find(segment->size()));
        if (isResting_)
            segment->giveBackPages();
        keepIfWanted(std::move(segment));
    }

    /// Gives back the pages of every segment, and of those still lent once they come back, until `wake()`.
    void rest()
    {
        const QMutexLocker lock(&mutex_);
        isResting_ = true;
        for (auto& [size, segment] : idle_)
            segment->giveBackPages();
    }

    /// Starts making the pages of the free segments again.
    void wake()
    {
        const QMutexLocker lock(&mutex_);
        isResting_ = false;
        const auto threads = std::max<qsizetype>(1, wakingThreads / std::max<qsizetype>(1, qsizetype(idle_.size())));
        for (auto& [size, segment] : idle_)
            segment->makePagesAgain(static_cast<int>(threads));
    }

    void add(std::unique_ptr<Segment> segment)
    {
        const QMutexLocker lock(&mutex_);
        keepIfWanted(std::move(segment));
    }

private:
    void keepIfWanted(std::unique_ptr<Segment> segment)
    {
        if (const size_t size = segment->size(); idle_.count(size) + lent_.count(size) < kept_.count(size))
            idle_.emplace(size, std::move(segment));
    }

    QMutex mutex_;
    bool isResting_ = false;
    std::multiset<size_t> kept_;
    std::multiset<size_t> lent_;
    std::multimap<size_t, std::unique_ptr<Segment>> idle_;
};

PixelReader::PixelReader(std::shared_ptr<Link> link)
    : link_(std::move(link))
    , pool_(std::make_shared<Pool>())
{}

void PixelReader::keepBuffersFor(const QList<QSize>& sizes, xcb_drawable_t filledFrom)
{
    std::multiset<size_t> bytes;
    for (const QSize size : sizes)
        bytes.insert(bytesFor(size));
    const std::vector<size_t> missing = pool_->keepOnly(std::move(bytes));
    if (!link_->canShareMemory())
        return;
    for (const size_t size : missing) {
        auto segment = std::make_unique<Segment>(link_, size);
        if (!segment->isAttached())
            return;
        segment->fillFrom(filledFrom, *std::ranges::find(sizes, size, bytesFor));
        pool_->add(std::move(segment));
    }
}

void PixelReader::rest()
{
    pool_->rest();
}

void PixelReader::wake()
{
    pool_->wake();
}

/// A still asked for in shared memory, whose answer is on its way: in one reply, or in one for each band of rows where
/// the server maps the segment's pages again.
struct PixelReader::Request {
    std::unique_ptr<Segment> segment;
    std::vector<xcb_shm_get_image_cookie_t> cookies;
    bool isInBands = false;
    int bandRows = 0; ///< Of each cookie's band, where there are several.
    int workedRows = 0; ///< Of each part that is worked on as it comes, a whole number of bands but at the end.
};

QImage PixelReader::read(xcb_drawable_t drawable, int depth, const QRect& rect)
{
    QImage result;
    readEach(drawable, depth, {rect}, [&](qsizetype /*index*/, QImage image) { result = std::move(image); });
    return result;
}

void PixelReader::readEach(xcb_drawable_t drawable, int depth, const QList<QRect>& rects,
                           const std::function<void(qsizetype index, QImage image)>& each,
                           const std::function<void(qsizetype index, const QImage& rows, int top)>& eachRows)
{
    const QImage::Format format = formatOf(depth);
    std::vector<Request> requests(rects.size());
    for (qsizetype index = 0; index < rects.size(); ++index) {
        const QRect& rect = rects[index];
        if (rect.isEmpty() || format == QImage::Format_Invalid || !link_->canShareMemory())
            continue;
        Request& request = requests[index];
        request.segment = pool_->take(bytesFor(rect.size()));
        if (!request.segment)
            continue;
        request.isInBands =
            !request.segment->isMappedByServer() && QImage::toPixelFormat(format).bitsPerPixel() == bitsPerPixel;
        if (request.isInBands) {
            request.cookies = askAsPagesAreMade(*request.segment, drawable, rect, depth);
            request.bandRows = rowsPerFilledBand(rect.width());
            if (eachRows && format == QImage::Format_RGB32) {
                const int parts = (rect.height() + request.bandRows - 1) / request.bandRows;
                request.workedRows = request.bandRows * ((parts + workedBands - 1) / workedBands);
            }
            continue;
        }
        const auto [x, y, width, height] = fromRect(rect);
        if (!eachRows || format != QImage::Format_RGB32) {
            request.cookies.push_back(xcb_shm_get_image(link_->get(), drawable, x, y, width, height, allPlanes,
                                                        XCB_IMAGE_FORMAT_Z_PIXMAP, request.segment->id(), 0));
            continue;
        }
        request.workedRows = (rect.height() + workedBands - 1) / workedBands;
        request.bandRows = request.workedRows;
        const size_t rowBytes = sizeof(QRgb) * static_cast<size_t>(rect.width());
        for (int top = 0; top < rect.height(); top += request.workedRows) {
            const auto rows = static_cast<uint16_t>(std::min(request.workedRows, rect.height() - top));
            request.cookies.push_back(xcb_shm_get_image(link_->get(), drawable, x, static_cast<int16_t>(y + top), width,
                                                        rows, allPlanes, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                                        request.segment->id(),
                                                        static_cast<uint32_t>(rowBytes * static_cast<size_t>(top))));
        }
    }
    xcb_flush(link_->get());

    for (qsizetype index = 0; index < rects.size(); ++index) {
        const QRect& rect = rects[index];
        QImage image;
        const bool isWorkedInBands = requests[index].workedRows > 0;
        if (isWorkedInBands) {
            image = receive(std::move(requests[index]), rect, format,
                            [&eachRows, index](const QImage& rows, int top) { eachRows(index, rows, top); });
        } else if (requests[index].segment) {
            image = receive(std::move(requests[index]), rect, format);
        } else if (!rect.isEmpty() && format != QImage::Format_Invalid) {
            image = readThroughSocket(link_->get(), drawable, rect, format);
        }
        if (format == QImage::Format_RGB32 && !isWorkedInBands)
            makeOpaque(image);
        else if (!image.isNull() && !image.hasAlphaChannel())
            image.convertTo(QImage::Format_RGB32);
        each(index, std::move(image));
    }
}

std::vector<xcb_shm_get_image_cookie_t> PixelReader::askAsPagesAreMade(Segment& segment, xcb_drawable_t drawable,
                                                                       const QRect& rect, int depth)
{
    // The server faults in its own mapping of each page again at its first touch: writing, one page at a time, took
    // it 30 ms at 4K, and reading, which maps the neighbouring pages that are there with it, 3. So it first reads one
    // pixel of each row, into a column of its own.
    const size_t rowBytes = sizeof(QRgb) * static_cast<size_t>(rect.width());
    const int bandRows = rowsPerFilledBand(rect.width());
    xcb_connection_t* link = link_->get();
    const xcb_pixmap_t column = xcb_generate_id(link);
    const xcb_gcontext_t pen = xcb_generate_id(link);
    xcb_create_pixmap(link, static_cast<uint8_t>(depth), column, drawable, 1, static_cast<uint16_t>(bandRows));
    xcb_create_gc(link, pen, column, 0, nullptr);

    segment.makePagesAgain(wakingThreads);
    const auto [x, y, width, height] = fromRect(rect);
    std::vector<xcb_shm_get_image_cookie_t> asked;
    for (int top = 0; top < rect.height(); top += bandRows) {
        const auto rows = static_cast<uint16_t>(std::min(bandRows, rect.height() - top));
        const size_t offset = rowBytes * static_cast<size_t>(top);
        segment.awaitPagesUpTo(offset + rowBytes * rows);
        xcb_shm_put_image(link, column, pen, width, height, 0, static_cast<uint16_t>(top), 1, rows, 0, 0,
                          static_cast<uint8_t>(depth), XCB_IMAGE_FORMAT_Z_PIXMAP, false, segment.id(), 0);
        asked.push_back(xcb_shm_get_image(link, drawable, x, static_cast<int16_t>(y + top), width, rows, allPlanes,
                                          XCB_IMAGE_FORMAT_Z_PIXMAP, segment.id(), static_cast<uint32_t>(offset)));
        xcb_flush(link);
    }
    // The server handles these after the requests before, which are done with them.
    xcb_free_gc(link, pen);
    xcb_free_pixmap(link, column);
    return asked;
}

QImage PixelReader::receive(Request request, const QRect& rect, QImage::Format format,
                            const std::function<void(const QImage& rows, int top)>& eachBand)
{
    struct Loan {
        std::shared_ptr<Pool> pool;
        std::unique_ptr<Segment> segment;

        static void end(void* opaque)
        {
            const std::unique_ptr<Loan> loan(static_cast<Loan*>(opaque));
            loan->pool->giveBack(std::move(loan->segment));
        }
    };

    bool isFilled = true;
    qsizetype bytes = 0;
    {
        // Each part is made opaque and worked on while the next comes, and all end before the segment can go.
        std::vector<std::jthread> work;
        const auto rowBytes = static_cast<qsizetype>(sizeof(QRgb)) * rect.width();
        int handedOn = 0;
        for (size_t band = 0; band < request.cookies.size(); ++band) {
            const auto answer = reply(xcb_shm_get_image_reply, request.cookies[band], link_->get());
            isFilled = isFilled && answer;
            bytes += answer ? static_cast<qsizetype>(answer->size) : 0;
            const int filled = std::min(rect.height(), static_cast<int>(band + 1) * request.bandRows);
            if (!isFilled || request.workedRows == 0
                || (filled - handedOn < request.workedRows && filled < rect.height()))
                continue;
            const int top = std::exchange(handedOn, filled);
            QImage rows(request.segment->bytes() + rowBytes * top, rect.width(), filled - top, rowBytes, format);
            work.emplace_back([&eachBand, top, rows = std::move(rows)]() mutable {
                makeOpaque(rows);
                eachBand(rows, top);
            });
        }
    }
    if (!isFilled || bytes == 0) {
        pool_->giveBack(std::move(request.segment));
        return {};
    }
    if (request.isInBands)
        request.segment->setMappedByServer();
    uchar* memory = request.segment->bytes();
    const int height = rect.height();
    return {
        memory, rect.width(), height, bytes / height, format, Loan::end, new Loan{pool_, std::move(request.segment)}};
}

} // namespace Platform::X11

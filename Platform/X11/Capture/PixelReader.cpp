#include "Platform/X11/Capture/PixelReader.h"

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

size_t bytesFor(QSize size)
{
    return sizeof(QRgb) * size.width() * size.height();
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
    {
        const int file = memfd_create("glimra-pixels", MFD_CLOEXEC);
        if (file < 0)
            return;
        if (ftruncate(file, static_cast<off_t>(size)) == 0)
            memory_ = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, file, 0);
        if (memory_ == MAP_FAILED)
            close(file);
        else // xcb closes the file.
            isAttached_ = succeeded(xcb_shm_attach_fd_checked(link_->get(), id_, file, false), link_->get());
    }

    ~Segment()
    {
        if (isAttached_) {
            xcb_shm_detach(link_->get(), id_);
            xcb_flush(link_->get());
        }
        if (memory_ != MAP_FAILED)
            munmap(memory_, size_);
    }

    Q_DISABLE_COPY_MOVE(Segment)

    /// Has the server write into every page once, a band of rows at a time, so that it serves the others in between.
    void fillFrom(xcb_drawable_t drawable, QSize size) const
    {
        constexpr size_t bandBytes = 1 << 20;
        const size_t rowBytes = sizeof(QRgb) * size.width();
        const int bandRows = std::max(1, static_cast<int>(bandBytes / rowBytes));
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

    bool isAttached() const { return isAttached_; }
    xcb_shm_seg_t id() const { return id_; }
    size_t size() const { return size_; }
    uchar* bytes() const { return static_cast<uchar*>(memory_); }

private:
    std::shared_ptr<Link> link_;
    xcb_shm_seg_t id_;
    size_t size_;
    void* memory_ = MAP_FAILED;
    bool isAttached_ = false;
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
        keepIfWanted(std::move(segment));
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

/// A still asked for in shared memory, whose answer is on its way.
struct PixelReader::Request {
    std::unique_ptr<Segment> segment;
    xcb_shm_get_image_cookie_t cookie{};
};

QImage PixelReader::read(xcb_drawable_t drawable, int depth, const QRect& rect)
{
    QImage result;
    readEach(drawable, depth, {rect}, [&](qsizetype /*index*/, QImage image) { result = std::move(image); });
    return result;
}

void PixelReader::readEach(xcb_drawable_t drawable, int depth, const QList<QRect>& rects,
                           const std::function<void(qsizetype index, QImage image)>& each)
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
        const auto [x, y, width, height] = fromRect(rect);
        request.cookie = xcb_shm_get_image(link_->get(), drawable, x, y, width, height, allPlanes,
                                           XCB_IMAGE_FORMAT_Z_PIXMAP, request.segment->id(), 0);
    }
    xcb_flush(link_->get());

    for (qsizetype index = 0; index < rects.size(); ++index) {
        const QRect& rect = rects[index];
        QImage image;
        if (requests[index].segment)
            image = receive(std::move(requests[index]), rect, format);
        else if (!rect.isEmpty() && format != QImage::Format_Invalid)
            image = readThroughSocket(link_->get(), drawable, rect, format);
        if (format == QImage::Format_RGB32)
            makeOpaque(image);
        else if (!image.isNull() && !image.hasAlphaChannel())
            image.convertTo(QImage::Format_RGB32);
        each(index, std::move(image));
    }
}

QImage PixelReader::receive(Request request, const QRect& rect, QImage::Format format)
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

    const auto answer = reply(xcb_shm_get_image_reply, request.cookie, link_->get());
    if (!answer) {
        pool_->giveBack(std::move(request.segment));
        return {};
    }
    uchar* bytes = request.segment->bytes();
    const int height = rect.height();
    return {bytes,
            rect.width(),
            height,
            static_cast<qsizetype>(answer->size / height),
            format,
            Loan::end,
            new Loan{pool_, std::move(request.segment)}};
}

} // namespace Platform::X11

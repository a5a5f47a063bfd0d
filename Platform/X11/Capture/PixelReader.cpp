#include "Platform/X11/Capture/PixelReader.h"

#include "Platform/X11/Windows.h"

#include <QMutex>

#include <sys/mman.h>
#include <unistd.h>
#include <xcb/shm.h>

#include <map>
#include <set>
#include <span>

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

// The server leaves anything in the top byte of a pixel without alpha, and Qt copies it as alpha.
void makeOpaque(QImage& image)
{
    constexpr QRgb opaque = 0xff000000;
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb)))
        pixel |= opaque;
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

/// The segments that no image is using.
class PixelReader::Pool {
public:
    void keepOnly(std::multiset<size_t> sizes)
    {
        const QMutexLocker lock(&mutex_);
        kept_ = std::move(sizes);
        for (auto& [size, segment] : std::exchange(idle_, {}))
            keepIfWanted(std::move(segment));
    }

    std::unique_ptr<Segment> take(size_t size)
    {
        const QMutexLocker lock(&mutex_);
        const auto smallest = idle_.lower_bound(size);
        return smallest == idle_.end() ? nullptr : std::move(idle_.extract(smallest).mapped());
    }

    void giveBack(std::unique_ptr<Segment> segment)
    {
        const QMutexLocker lock(&mutex_);
        keepIfWanted(std::move(segment));
    }

private:
    void keepIfWanted(std::unique_ptr<Segment> segment)
    {
        if (const size_t size = segment->size(); idle_.count(size) < kept_.count(size))
            idle_.emplace(size, std::move(segment));
    }

    QMutex mutex_;
    std::multiset<size_t> kept_;
    std::multimap<size_t, std::unique_ptr<Segment>> idle_;
};

PixelReader::PixelReader(std::shared_ptr<Link> link)
    : link_(std::move(link))
    , pool_(std::make_shared<Pool>())
{}

void PixelReader::keepBuffersFor(const QList<QSize>& sizes)
{
    std::multiset<size_t> bytes;
    for (const QSize size : sizes)
        bytes.insert(bytesFor(size));
    pool_->keepOnly(std::move(bytes));
}

QImage PixelReader::read(xcb_drawable_t drawable, int depth, const QRect& rect)
{
    const QImage::Format format = formatOf(depth);
    if (rect.isEmpty() || format == QImage::Format_Invalid)
        return {};

    QImage image = link_->canShareMemory() ? readShared(drawable, rect, format) : QImage();
    if (image.isNull())
        image = readThroughSocket(drawable, rect, format);

    if (format == QImage::Format_RGB32)
        makeOpaque(image);
    else if (!image.hasAlphaChannel())
        image.convertTo(QImage::Format_RGB32);
    return image;
}

QImage PixelReader::readShared(xcb_drawable_t drawable, const QRect& rect, QImage::Format format)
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

    auto segment = pool_->take(bytesFor(rect.size()));
    if (!segment)
        segment = std::make_unique<Segment>(link_, bytesFor(rect.size()));
    if (!segment->isAttached())
        return {};

    const auto [x, y, width, height] = fromRect(rect);
    const auto cookie = xcb_shm_get_image(link_->get(), drawable, x, y, width, height, allPlanes,
                                          XCB_IMAGE_FORMAT_Z_PIXMAP, segment->id(), 0);
    const auto answer = reply(xcb_shm_get_image_reply, cookie, link_->get());
    if (!answer) {
        pool_->giveBack(std::move(segment));
        return {};
    }
    uchar* bytes = segment->bytes();
    return {bytes, width, height, answer->size / height, format, Loan::end, new Loan{pool_, std::move(segment)}};
}

QImage PixelReader::readThroughSocket(xcb_drawable_t drawable, const QRect& rect, QImage::Format format)
{
    const auto [x, y, width, height] = fromRect(rect);
    const auto cookie =
        xcb_get_image(link_->get(), XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, x, y, width, height, allPlanes);
    auto answer = reply(xcb_get_image_reply, cookie, link_->get());
    if (!answer)
        return {};
    uchar* bytes = xcb_get_image_data(answer.get());
    const int bytesPerLine = xcb_get_image_data_length(answer.get()) / height;
    return {bytes, width, height, bytesPerLine, format, std::free, answer.release()};
}

} // namespace Platform::X11

#pragma once

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace Testing {

/// The memory that a top-level widget paints into, where the platform gives it as a picture: Qt's own for the window,
/// read past every interface of ours.
inline const QImage* windowBuffer(QWidget& window)
{
    QBackingStore* store = window.backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<const QImage*>(device) : nullptr;
}

/// How many of the whole pages of the window's buffer the system holds in memory now, and of how many; for a shared
/// buffer that counts the pages of the memory itself, wherever it is mapped.
struct Residency {
    size_t resident = 0;
    size_t pages = 0;
};

inline Residency residency(QWidget& window)
{
    const QImage* image = windowBuffer(window);
    if (!image)
        return {};
    const auto pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<uintptr_t>(image->constBits());
    const uintptr_t first = (begin + pageSize - 1) / pageSize * pageSize;
    const uintptr_t end = (begin + static_cast<uintptr_t>(image->sizeInBytes())) / pageSize * pageSize;
    if (end <= first)
        return {};
    std::vector<unsigned char> held((end - first) / pageSize);
    if (mincore(reinterpret_cast<void*>(first), end - first, held.data()) != 0)
        return {};
    Residency residency{.pages = held.size()};
    for (const unsigned char page : held)
        residency.resident += page & 1;
    return residency;
}

} // namespace Testing

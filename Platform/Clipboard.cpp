#include "Platform/Clipboard.h"

#include "Platform/PerApplication.h"
#include "Platform/X11/Connection.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>

using namespace Qt::StringLiterals;

namespace Platform {
namespace {

constexpr auto pngType = "image/png"_L1;
constexpr auto tiffType = "image/tiff"_L1;

/// Qt's own limit is below the size of a long scrolling shot.
void allowLongPictures()
{
    constexpr int megabytes = 1024;
    if (const int limit = QImageReader::allocationLimit(); limit != 0 && limit < megabytes)
        QImageReader::setAllocationLimit(megabytes);
}

QByteArray tiffFromPng(const QByteArray& png)
{
    allowLongPictures();
    QBuffer tiff;
    QImageWriter writer(&tiff, "tiff");
    return writer.write(QImage::fromData(png, "png")) ? tiff.data() : QByteArray();
}

/// Holds only the PNG: the pixels would be many times its size, for a type that few readers want.
class PictureData : public QMimeData {
public:
    explicit PictureData(QByteArray png)
        : png_(std::move(png))
    {}

    QStringList formats() const override { return {pngType, tiffType}; }

protected:
    QVariant retrieveData(const QString& type, QMetaType /*preferred*/) const override
    {
        if (type == pngType)
            return png_;
        if (type == tiffType)
            return tiffFromPng(png_);
        return {};
    }

private:
    QByteArray png_;
};

/// Qt believes that it owns the clipboard even when the server refused.
bool isOursOnTheServer()
{
    const xcb_setup_t& setup = *xcb_get_setup(X11::connection());
    return (X11::selectionOwner(X11::atom("CLIPBOARD")) & ~setup.resource_id_mask) == setup.resource_id_base;
}

} // namespace

Clipboard::Clipboard()
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { ++changeCount_; });
}

Clipboard& Clipboard::shared()
{
    return perApplication<Clipboard>();
}

bool Clipboard::setPicture(const QByteArray& png)
{
    return offer(std::make_unique<PictureData>(png));
}

bool Clipboard::setText(const QString& text)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return offer(std::move(data));
}

bool Clipboard::offer(std::unique_ptr<QMimeData> data)
{
    if (isRefusing_)
        return false;
    QGuiApplication::clipboard()->setMimeData(data.release());
    return !X11::connection() || isOursOnTheServer();
}

} // namespace Platform

/*
 * Turns a QImage into HEIC file data and back through libheif. Encoding copies the rows into a
 * libheif image, compresses that inside a context, attaches the resolution as Exif and then writes
 * the context out into a byte array. Decoding opens the data, checks the size of the primary
 * image, and only then decodes pixels, colour space and resolution. Each libheif object goes into
 * an owning pointer, so the early returns release what was made so far. Encoding runs one call at
 * a time; decoding takes no lock.
 */
#include "Dorravan/Pictures/Heic.h"

#include "Dorravan/Pictures/Bytes.h"
#include "Dorravan/Pictures/Exif.h"
#include "Dorravan/Pictures/Pixels.h"

#include <QColorSpace>

#include <libheif/heif.h>

#include <memory>
#include <mutex>

namespace Dorravan::Heic {
namespace {

// The release function is part of the type, so each pointer frees its object with the matching
// libheif call. Null is never passed to it, as unique_ptr skips its deleter then.
template <typename T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

using Context = Owned<heif_context, heif_context_free>;
using Encoder = Owned<heif_encoder, heif_encoder_release>;
using Handle = Owned<heif_image_handle, heif_image_handle_release>;
using Image = Owned<heif_image, heif_image_release>;
using ColorProfile = Owned<heif_color_profile_nclx, heif_nclx_color_profile_free>;

bool succeeded(const heif_error& error)
{
    return error.code == heif_error_Ok;
}

Context makeContext()
{
    // A static local is initialised once even when several threads arrive together, so the library
    // is started before the first context exists and not again for later ones.
    [[maybe_unused]] static const heif_error started = heif_init(nullptr);
    return Context(heif_context_alloc());
}

// Four bytes a pixel with alpha, three without. The rows that packRow writes and the QImage format
// in pixelsOf both depend on this layout, so the three must change together.
heif_chroma chromaFor(bool withAlpha)
{
    return withAlpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB;
}

bool setColorSpace(heif_image* target, const QImage& image)
{
    if (Pixels::hasOwnColorSpace(image)) {
        const QByteArray profile = image.colorSpace().iccProfile();
        return succeeded(heif_image_set_raw_color_profile(target, "prof", profile.constData(), profile.size()));
    }
    // A picture without a colour space of its own is marked as sRGB by numbers instead of an ICC
    // profile. sRGB shares its primaries with BT.709, but has a transfer curve of its own.
    const ColorProfile sRgb(heif_nclx_color_profile_alloc());
    sRgb->color_primaries = heif_color_primaries_ITU_R_BT_709_5;
    sRgb->transfer_characteristics = heif_transfer_characteristic_IEC_61966_2_1;
    return succeeded(heif_image_set_nclx_color_profile(target, sRgb.get()));
}

Image imageFrom(const QImage& image)
{
    constexpr int bitsPerChannel = 8;
    const bool withAlpha = Pixels::hasTransparency(image);
    heif_image* created = nullptr;
    if (!succeeded(
            heif_image_create(image.width(), image.height(), heif_colorspace_RGB, chromaFor(withAlpha), &created)))
        return {};
    // From here on the pointer owns the image, so a failure below frees it.
    Image result(created);
    if (!succeeded(
            heif_image_add_plane(created, heif_channel_interleaved, image.width(), image.height(), bitsPerChannel))
        || !setColorSpace(created, image))
        return {};

    int stride = 0;
    uchar* plane = heif_image_get_plane(created, heif_channel_interleaved, &stride);
    // Rows lie `stride` bytes apart, which may be more than they fill: an opaque row of 101 pixels
    // fills 303 bytes. The offset is computed in qsizetype because for a large picture it can
    // exceed an int.
    for (int y = 0; y < image.height(); ++y)
        Pixels::packRow(image, y, withAlpha, plane + qsizetype(y) * stride);
    return result;
}

// Null when libheif has no HEVC encoder to offer, and `encode` then gives nothing. The settings
// are requests: their results do not decide whether the encoder is used.
Encoder makeEncoder(heif_context* context, int quality)
{
    heif_encoder* found = nullptr;
    if (!succeeded(heif_context_get_encoder_for_format(context, heif_compression_HEVC, &found)))
        return {};
    heif_encoder_set_lossy_quality(found, quality);
    // Colour at half the resolution smears coloured text.
    heif_encoder_set_parameter_string(found, "chroma", "444");
    // Little more than half the work of the default, for a few percent more bytes.
    heif_encoder_set_parameter_string(found, "preset", "faster");
    return Encoder(found);
}

std::optional<QByteArray> fileOf(heif_context* context)
{
    // The callback has to be a plain C function and can capture nothing, so the byte array travels
    // through the user pointer. Data is appended, so it may arrive in one piece or several.
    heif_writer writer{1, [](heif_context*, const void* data, size_t size, void* file) {
                           static_cast<QByteArray*>(file)->append(static_cast<const char*>(data), qsizetype(size));
                           return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
                       }};
    QByteArray file;
    return succeeded(heif_context_write(context, &writer, &file)) ? std::optional(file) : std::nullopt;
}

// Looks at one Exif block at most. Without a block, or with one that cannot be read, the result is
// a default Resolution, so a missing resolution never makes decoding fail.
Resolution resolutionOf(const heif_image_handle* handle)
{
    heif_item_id id = 0;
    if (heif_image_handle_get_list_of_metadata_block_IDs(handle, "Exif", &id, 1) == 0)
        return {};
    QByteArray item(qsizetype(heif_image_handle_get_metadata_size(handle, id)), '\0');
    if (!succeeded(heif_image_handle_get_metadata(handle, id, item.data())))
        return {};
    // The item begins with the number of bytes to skip.
    const qsizetype start = qsizetype(sizeof(quint32)) + Bytes::numberAt<quint32>(item, 0);
    // With a stored 6, the block starts at 4 + 6 = 10.
    return Exif::read(Bytes::slice(item, start, item.size())).value_or(Resolution());
}

// A file without an ICC profile, such as `encode` writes for sRGB pictures, gives an invalid
// colour space, which the rest of the kit takes as sRGB.
QColorSpace colorSpaceOf(const heif_image_handle* handle)
{
    QByteArray profile(qsizetype(heif_image_handle_get_raw_color_profile_size(handle)), '\0');
    if (profile.isEmpty() || !succeeded(heif_image_handle_get_raw_color_profile(handle, profile.data())))
        return {};
    return QColorSpace::fromIccProfile(profile);
}

QImage pixelsOf(const heif_image_handle* handle)
{
    const bool withAlpha = heif_image_handle_has_alpha_channel(handle) != 0;
    heif_image* decoded = nullptr;
    if (!succeeded(heif_decode_image(handle, &decoded, heif_colorspace_RGB, chromaFor(withAlpha), nullptr)))
        return {};
    // The QImage below only views the decoded plane, so this owner has to live until the
    // conversion has finished.
    const Image owner(decoded);

    auto format = QImage::Format_RGB888;
    if (withAlpha) {
        // Qt must know whether the colours are already multiplied by alpha, or the conversion
        // would multiply them twice or not at all.
        const bool isPremultiplied = heif_image_handle_is_premultiplied_alpha(handle) != 0;
        format = isPremultiplied ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_RGBA8888;
    }
    int stride = 0;
    const uchar* plane = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    // None of these is a working format, so the result has pixels of its own.
    return Pixels::inWorkingFormat(QImage(plane, heif_image_get_width(decoded, heif_channel_interleaved),
                                          heif_image_get_height(decoded, heif_channel_interleaved), stride, format));
}

} // namespace

// Skips the size of the first box and compares its type. The brand is not looked at, so other
// files in this container pass too, and it is left to `decode` to give nothing for those it cannot
// read.
bool isHeic(QByteArrayView data)
{
    return Bytes::slice(data, sizeof(quint32), data.size()).startsWith("ftyp");
}

std::optional<QByteArray> encode(const QImage& image, const Resolution& resolution, int quality)
{
    // The encoder keeps settings in globals, and takes every core anyway.
    static std::mutex encoding;
    // Held until the function returns, so it covers setting up the encoder as well as writing the
    // file.
    const std::scoped_lock lock(encoding);

    const Context context = makeContext();
    const Image pixels = imageFrom(image);
    const Encoder encoder = makeEncoder(context.get(), quality);
    heif_image_handle* encoded = nullptr;
    if (!pixels || !encoder
        || !succeeded(heif_context_encode_image(context.get(), pixels.get(), encoder.get(), nullptr, &encoded)))
        return std::nullopt;
    const Handle owner(encoded);

    const QByteArray exif = Exif::write(resolution);
    // The metadata belongs to the encoded image, so it can be added only after encoding, and must
    // be there before the context is written.
    if (!succeeded(heif_context_add_exif_metadata(context.get(), encoded, exif.constData(), int(exif.size()))))
        return std::nullopt;
    return fileOf(context.get());
}

std::optional<PictureFile::Picture> decode(QByteArrayView data)
{
    // The context reads straight from `data` without a copy. It ends with this function, so the
    // caller's bytes need to last only for the call.
    const Context context = makeContext();
    heif_image_handle* primary = nullptr;
    if (!succeeded(heif_context_read_from_memory_without_copy(context.get(), data.data(), data.size(), nullptr))
        || !succeeded(heif_context_get_primary_image_handle(context.get(), &primary)))
        return std::nullopt;
    const Handle owner(primary);
    // The declared size is checked before the pixels are decoded. At four bytes a pixel, 16384 x
    // 8192 takes exactly 512 MB and passes; one row more needs a reduction of 2 and gives nothing.
    const int width = heif_image_handle_get_width(primary);
    const int height = heif_image_handle_get_height(primary);
    // The library decodes only whole pictures.
    if (!Pixels::isSaneSize(width, height) || Pixels::reductionFor(width, height) != 1)
        return std::nullopt;

    QImage image = pixelsOf(primary);
    if (image.isNull())
        return std::nullopt;
    // This only labels the pixels with their space; no colour is converted.
    image.setColorSpace(colorSpaceOf(primary));
    return PictureFile::Picture{std::move(image), resolutionOf(primary).scale()};
}

} // namespace Dorravan::Heic

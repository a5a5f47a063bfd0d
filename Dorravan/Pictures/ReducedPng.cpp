/*
 * Shrinks a PNG while reading it, so that the full-size pixels are never all in memory: there is
 * one decoded row, one row of running sums and the small result. `decode` sets up libpng and owns
 * what must outlive a failure. `readInto` settles the pixel layout, then reads a row at a time and
 * hands it to the `Reducer`, which writes a row of the result whenever a block of rows is
 * complete. A libpng error jumps back into `readInto`, which limits where objects with destructors
 * may live.
 */
#include "Dorravan/Pictures/ReducedPng.h"

#include <QColorSpace>

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace Dorravan::ReducedPng {
namespace {

constexpr int channels = 4;
constexpr int opaque = 255;

/// The file, handed to the library as it asks for it.
struct Source {
    QByteArrayView data;
    qsizetype read = 0;
};

void readFromSource(png_structp png, png_bytep into, size_t length)
{
    auto& source = *static_cast<Source*>(png_get_io_ptr(png));
    // `read` never passes the size, so the subtraction cannot go negative. `png_error` does not
    // return, so the copy runs only when all the bytes are there.
    if (qsizetype(length) > source.data.size() - source.read)
        png_error(png, "cut short");
    std::memcpy(into, source.data.data() + source.read, length);
    source.read += qsizetype(length);
}

// libpng requires that its error handler never returns. Once reading has begun, the jump lands at
// the `setjmp` in `readInto`.
[[noreturn]] void leave(png_structp png, png_const_charp /*message*/)
{
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

/// Adds up the rows of one row of the result, in colours multiplied by their alpha.
class Reducer {
public:
    // The sides are rounded up, so that leftover pixels get a block of their own: 10 pixels at a
    // reduction of 4 make 3, standing for 4, 4 and 2.
    Reducer(int width, int height, int reduction, bool withAlpha)
        : reduction_(reduction)
        , width_(width)
        , height_(height)
        , row_(size_t(width) * channels)
        , sums_(size_t((width + reduction - 1) / reduction) * channels)
        , result_((width + reduction - 1) / reduction, (height + reduction - 1) / reduction,
                  withAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32)
    {}

    bool isReady() const { return !result_.isNull(); }
    png_bytep row() { return row_.data(); }
    QImage result() { return std::move(result_); }

    /// After the row has been filled: B, G, R and A for each pixel.
    void addRow(int y)
    {
        for (int x = 0; x < width_; ++x) {
            const uchar* pixel = row_.data() + (size_t(x) * channels);
            const quint32 alpha = pixel[3];
            quint32* sum = sums_.data() + (size_t(x / reduction_) * channels);
            // Weighting by alpha keeps the colour of transparent pixels out of the mean: 200 at
            // alpha 128 adds (25600 + 127) / 255 = 100. No term exceeds its alpha, so the means
            // are valid premultiplied colours.
            for (int channel = 0; channel < 3; ++channel)
                sum[channel] += alpha == opaque ? pixel[channel] : ((pixel[channel] * alpha) + (opaque / 2)) / opaque;
            sum[3] += alpha;
        }
        // The last block may be short: with 10 rows and a reduction of 4, row 9 closes row 2 of
        // the result with a count of 2.
        if ((y + 1) % reduction_ == 0 || y + 1 == height_)
            finishRow(y / reduction_, (y % reduction_) + 1);
    }

private:
    void finishRow(int y, int rowCount)
    {
        auto* to = reinterpret_cast<QRgb*>(result_.scanLine(y));
        for (int x = 0; x < result_.width(); ++x) {
            // Divides by the pixels really added, so that short blocks at the right and bottom
            // edges do not come out darker.
            const quint32 count = quint32(std::min(reduction_, width_ - (x * reduction_)) * rowCount);
            quint32* sum = sums_.data() + (size_t(x) * channels);
            const auto mean = [&](int channel) { return int((sum[channel] + (count / 2)) / count); };
            to[x] = qRgba(mean(2), mean(1), mean(0), mean(3));
            std::fill(sum, sum + channels, 0);
        }
    }

    int reduction_;
    int width_;
    int height_;
    std::vector<uchar> row_;
    std::vector<quint32> sums_;
    QImage result_;
};

/// Whatever the file's own kind of pixels, the library hands out B, G, R and A at 8 bits.
void askForFourBytes(png_structp png, png_infop info)
{
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    // Takes effect only where the expansion left no alpha. Opaque files thus get 255 in the fourth
    // byte, which `Format_RGB32` expects.
    png_set_filler(png, opaque, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
}

QColorSpace colorSpaceOf(png_structp png, png_infop info)
{
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 length = 0;
    if (png_get_iCCP(png, info, &name, &compression, &profile, &length) == 0)
        return {};
    // No libpng call follows in this function, so no jump can skip the destructors of these
    // objects.
    const QColorSpace space =
        QColorSpace::fromIccProfile(QByteArray(reinterpret_cast<const char*>(profile), qsizetype(length)));
    return space.isValid() && space != QColorSpace::SRgb ? space : QColorSpace();
}

/// The library leaves through `longjmp` on a failure, so nothing here may need its destructor.
bool readInto(png_structp png, png_infop info, std::optional<Reducer>& reducer, int reduction, QColorSpace& space)
{
    // After a jump only this return runs. The reducer and the colour space belong to `decode`,
    // which destroys them normally.
    if (setjmp(png_jmpbuf(png)) != 0) // NOLINT(cert-err52-cpp)
        return false;
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return false;
    const int colorType = png_get_color_type(png, info);
    // Must be asked before `askForFourBytes`, which updates the info to the converted layout. A
    // tRNS chunk counts because the expansion turns it into alpha.
    const bool withAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    askForFourBytes(png, info);
    space = colorSpaceOf(png, info);
    const auto width = int(png_get_image_width(png, info));
    const auto height = int(png_get_image_height(png, info));
    reducer.emplace(width, height, reduction, withAlpha);
    if (!reducer->isReady())
        return false;
    for (int y = 0; y < height; ++y) {
        png_read_row(png, reducer->row(), nullptr);
        reducer->addRow(y);
    }
    return true;
}

} // namespace

std::optional<QImage> decode(QByteArrayView data, int reduction)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leave, ignoreWarning);
    if (png == nullptr)
        return std::nullopt;
    png_infop info = png_create_info_struct(png);
    Source source{data};
    png_set_read_fn(png, &source, readFromSource);
    std::optional<Reducer> reducer;
    QColorSpace space;
    // A reduction below 1 counts as 1, since `Reducer` divides by it.
    const bool isRead = info != nullptr && readInto(png, info, reducer, std::max(reduction, 1), space);
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    if (!isRead)
        return std::nullopt;
    QImage result = reducer->result();
    // The samples were averaged as the file encodes them; this labels them and converts nothing.
    result.setColorSpace(space);
    return result;
}

} // namespace Dorravan::ReducedPng

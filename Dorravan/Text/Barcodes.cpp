#include "Dorravan/Text/Barcodes.h"

#include "Dorravan/Text/Layout/BusyPatches.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <algorithm>

namespace Dorravan {
namespace {

/// A few rows through letters can pass for bars.
bool isDoubtful(const ZXing::Result& result)
{
    constexpr int convincingLines = 8;
    return ZXing::BarcodeFormats(ZXing::BarcodeFormat::LinearCodes).testFlag(result.format())
           && result.lineCount() < convincingLines;
}

QRect placeOf(const ZXing::Result& result)
{
    QRect place;
    for (const auto& corner : result.position())
        place |= QRect(corner.x, corner.y, 1, 1);
    return place;
}

void scan(const QImage& grey, QPoint origin, const ZXing::DecodeHints& hints, std::vector<Code>& codes)
{
    if (grey.isNull())
        return;
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    try {
        for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
            const Code code{QString::fromStdString(result.text()), placeOf(result).translated(origin)};
            const bool isKnown = std::ranges::any_of(codes, [&](const Code& known) {
                return known.text == code.text && known.place.intersects(code.place);
            });
            if (result.isValid() && !code.text.isEmpty() && !isKnown && !isDoubtful(result))
                codes.push_back(code);
        }
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the text is worth having without the codes.
    }
}

void scanBothWays(QImage grey, QPoint origin, const ZXing::DecodeHints& hints, std::vector<Code>& codes)
{
    scan(grey, origin, hints, codes);
    grey.invertPixels();
    scan(grey, origin, hints, codes);
}

} // namespace

std::vector<Code> collectCodes(const QImage& grey, const Fennimor::Cancellation& stop)
{
    std::vector<Code> codes;
    if (!stop.stop_requested())
        scanBothWays(grey, {}, {}, codes);

    // The library looks for some kinds only at the centre of a picture, and for bars only on some of its rows.
    for (const QRect& patch : busyPatches(grey)) {
        if (stop.stop_requested())
            break;
        scanBothWays(grey.copy(patch), patch.topLeft(), {}, codes);
    }
    return codes;
}

} // namespace Dorravan

#include "Dorravan/Text/TextReader.h"

#include "Dorravan/Text/Barcodes.h"
#include "Dorravan/Text/Grey.h"
#include "Dorravan/Text/Recognition/EnginePool.h"
#include "Dorravan/Text/Recognition/Recogniser.h"
#include "Dorravan/Text/Recognition/Threads.h"
#include "Dorravan/Text/Strips.h"

#include <limits>

namespace Dorravan::TextReader {
namespace {

using Fennimor::Cancellation;
using Fennimor::Rect;

Rect grownAroundText(const Rect& box)
{
    constexpr double shareOfHeight = 0.14;
    constexpr double least = 2;
    constexpr double verticalShare = 0.6;
    const double growth = std::max(shareOfHeight * box.height(), least);
    return box.insetBy(-growth, -verticalShare * growth);
}

/// A misread character ends a key too early. The rest of its word is as secret.
TextRange wholeKey(const QString& text, TextRange key)
{
    for (qsizetype index = key.end; index < text.size() && text[index] != u' '; ++index) {
        if (text[index].isLetterOrNumber())
            key.end = index + 1;
    }
    return key;
}

/// Whether the words on both sides of a blank stand as far apart on the picture as words do, rather than having been
/// parted by the reading where it did not know a sign.
bool isWordGap(const RecognisedLine& line, size_t blank)
{
    // A blank is about a quarter of the type's size wider than the gap between two letters.
    constexpr double leastWideningInAscents = 0.26;
    constexpr double shareOfUsual = 0.6;
    std::vector<double> widths(line.blanks.size());
    std::ranges::transform(line.blanks, widths.begin(), &Columns::width);
    std::ranges::sort(widths);
    // The upper middle: of one real blank and one that was read into a word, it is the real one.
    const double usual = widths[widths.size() / 2];
    const double least = std::max(line.letterGap + (leastWideningInAscents * line.ascent), shareOfUsual * usual);
    return line.blanks[blank].width() >= least;
}

/// A sign of the name that was misread, as a blank or as a sign that no address holds, starts an address too late.
/// All that the ink joins to it is as secret.
TextRange wholeAddress(const RecognisedLine& line, TextRange address)
{
    const QString& text = line.text;
    while (true) {
        while (address.start > 0 && text[address.start - 1] != u' ')
            --address.start;
        if (address.start == 0)
            return address;
        const auto blank = size_t(std::count(text.begin(), text.begin() + address.start - 1, u' '));
        if (blank >= line.blanks.size() || isWordGap(line, blank))
            return address;
        --address.start;
    }
}

TextRange wholeFind(const RecognisedLine& line, SensitiveKind kind, TextRange range)
{
    switch (kind) {
    case SensitiveKind::key:
        return wholeKey(line.text, range);
    case SensitiveKind::email:
        return wholeAddress(line, range);
    default:
        return range;
    }
}

/// `factor` is how much the picture was enlarged for the recogniser.
Harvest collectLines(const std::vector<RecognisedLine>& lines, double factor)
{
    Harvest harvest;
    for (const RecognisedLine& line : lines) {
        harvest.lines.push_back({line.text, line.box.scaled(1 / factor)});
        for (const auto& [kind, range] : SensitiveText::find(line.text)) {
            const Rect box = line.boxOf(wholeFind(line, kind, range));
            harvest.finds.push_back({kind, grownAroundText(box.scaled(1 / factor))});
        }
    }
    return harvest;
}

Result<Harvest> readOnce(Recogniser& recogniser, const QImage& grey, double scale, Codes codes)
{
    const QImage enlarged = needsEnlarging(scale) ? Grey::upscaled(grey) : QImage();
    const QImage& shown = enlarged.isNull() ? grey : enlarged;
    const auto lines = recogniser.recognise(shown);
    if (!lines)
        return lines.error();
    Harvest harvest = collectLines(*lines, double(shown.width()) / grey.width());
    if (codes == Codes::skip)
        return harvest;
    for (const Code& code : collectCodes(grey, recogniser.cancellation())) {
        harvest.codes << code.text;
        // Letters that were seen in a code's pattern would be copied in place of what it says.
        const Rect place = QRectF(code.place);
        std::erase_if(harvest.lines, [&](const auto& line) { return place.contains(line.box.center()); });
    }
    return harvest;
}

/// Each engine that reads beside the others holds what its lines need, some tens of MiB for a screen of text.
int mostEnginesFor(Urgency urgency)
{
    // The one that stays warm between readings.
    constexpr int backgroundEngines = 1;
    return urgency == Urgency::background ? backgroundEngines : std::numeric_limits<int>::max();
}

Result<Reading> readStrips(const QImage& grey, double scale, Codes codes, const Cancellation& stop, Urgency urgency)
{
    Recogniser recogniser(stop, mostEnginesFor(urgency));
    Harvest whole;
    for (const Strip& strip : stripsOf(grey.size(), scale, urgency)) {
        const Result<Harvest> part = readOnce(recogniser, Grey::band(grey, strip.top, strip.height), scale, codes);
        if (recogniser.cancellation().stop_requested())
            return Error(std::make_error_code(std::errc::operation_canceled));
        if (!part)
            return part.error();
        mergeStrips(whole, strip, *part);
    }
    return Reading{Fennimor::TextAssembler::assemble(std::move(whole.lines)), whole.codes, whole.finds};
}

} // namespace

Result<Reading> read(QImage picture, double scale, Codes codes, const Cancellation& stop, Urgency urgency)
{
    QImage readable = Grey::readable(std::exchange(picture, {}));
    if (readable.isNull())
        return Error(ShotError::emptyPicture);
    Result<Reading> reading;
    // A thread's priority cannot be raised again, so the caller's is left alone.
    startAtLowPriority([&] {
        const QImage grey = Grey::cut(readable, 0, readable.height());
        readable = QImage();
        reading = grey.isNull() ? Error(std::make_error_code(std::errc::not_enough_memory))
                                : readStrips(grey, scale, codes, stop, urgency);
    }).join();
    return reading;
}

void warmUp()
{
    constexpr int side = 64;
    QImage blank(side, side, QImage::Format_RGB32);
    blank.fill(Qt::white);
    std::ignore = read(blank, 1, Codes::read);
}

void unload()
{
    EnginePool::shared().empty();
}

void rest()
{
    EnginePool::shared().renew();
}

} // namespace Dorravan::TextReader

/*
 * Converts between a resolution with its note and a small TIFF block: a header, one directory of
 * 12-byte entries, and the values that do not fit in them. Writing is big-endian with offsets
 * worked out beforehand, so the order of the parts must match them. Reading takes either byte
 * order and follows the offsets in the block; what lies beyond its end reads as zero.
 */
#include "Dorravan/Pictures/Exif.h"

#include "Dorravan/Pictures/Bytes.h"
#include "Fennimor/Geometry/Rounding.h"

namespace Dorravan::Exif {
namespace {

using Bytes::bigEndian;
using Bytes::numberAt;

enum Tag : quint16 { xResolution = 0x011A, yResolution = 0x011B, resolutionUnit = 0x0128, software = 0x0131 };
enum Type : quint16 { text = 2, shortNumber = 3, fraction = 5 };
enum Unit : quint16 { none = 1, inch = 2, centimetre = 3 };

constexpr quint32 headerSize = 8;
constexpr quint32 entrySize = 12;
constexpr quint32 fractionSize = 8;

/// `value` is the offset of the value, or the value itself where it fits.
QByteArray entry(Tag tag, Type type, quint32 count, quint32 value)
{
    return bigEndian<quint16>(tag) + bigEndian<quint16>(type) + bigEndian(count) + bigEndian(value);
}

} // namespace

QByteArray write(const Resolution& resolution)
{
    constexpr quint16 tiffMagic = 42;
    constexpr quint16 entries = 4;
    constexpr quint32 noNextDirectory = 0;
    // Where the values begin: 8 + 2 + 4 * 12 + 4 = 62. The two fractions then stand at 62 and 70,
    // and the note at 78.
    constexpr quint32 values = headerSize + sizeof entries + entries * entrySize + sizeof noNextDirectory;
    constexpr quint32 denominator = 1000;

    const QByteArray dots =
        bigEndian(Fennimor::saturatingRound<quint32>(resolution.dotsPerInch * denominator)) + bigEndian(denominator);
    const QByteArray note = resolution.note + '\0';

    QByteArray block = "MM" + bigEndian(tiffMagic) + bigEndian(headerSize) + bigEndian(entries);
    block += entry(xResolution, fraction, 1, values);
    block += entry(yResolution, fraction, 1, values + fractionSize);
    // A short sits in the first two bytes of the four-byte value field, which in big-endian order
    // is the upper half: 00 02 00 00.
    block += entry(resolutionUnit, shortNumber, 1, quint32(inch) << 16);
    block += entry(software, text, note.size(), values + 2 * fractionSize);
    return block + bigEndian(noNextDirectory) + dots + dots + note;
}

std::optional<Resolution> read(QByteArrayView block)
{
    const auto order = block.startsWith("II") ? QSysInfo::LittleEndian : QSysInfo::BigEndian;
    const auto shortAt = [&](qsizetype offset) { return numberAt<quint16>(block, offset, order); };
    const auto longAt = [&](qsizetype offset) { return qsizetype(numberAt<quint32>(block, offset, order)); };

    double dots = 0;
    quint16 unit = inch;
    QByteArray note;
    const qsizetype directory = longAt(4);
    for (int index = 0; index < shortAt(directory); ++index) {
        const qsizetype start = directory + 2 + index * qsizetype(entrySize);
        const quint16 tag = shortAt(start);
        // For a fraction or a text this is an offset; the unit is a short in the field itself and
        // is read again as two bytes, which works in both byte orders. The note's count includes
        // its closing zero, hence one less; a count of 0 gives -1, which the slice turns into an
        // empty note.
        const qsizetype value = longAt(start + 8);
        if (tag == xResolution && longAt(value + 4) != 0)
            dots = double(longAt(value)) / double(longAt(value + 4));
        else if (tag == resolutionUnit)
            unit = shortAt(start + 8);
        else if (tag == software && note.isEmpty())
            note = Bytes::slice(block, value, longAt(start + 4) - 1).toByteArray();
    }
    if (dots == 0 || unit == none)
        return std::nullopt;
    // 40 dots per centimetre become 40 * 2.54 = 101.6 per inch.
    return Resolution{unit == centimetre ? dots * Resolution::centimetresPerInch : dots, note};
}

} // namespace Dorravan::Exif

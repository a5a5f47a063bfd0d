/*
 * Makes broken variants of a valid file by applying a few random changes. JSON is mostly changed
 * as a tree, so that the result still parses and the damage reaches the code behind the parser.
 * PNG files get odd numbers, bytes and cuts, after which their chunk checksums are usually
 * recomputed. Both also use the plain byte damage. The choices are drawn from the one generator
 * given the seed, so they depend on the order of calls too.
 */
#include "Mutator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Several numbers lie just outside an integer type: 2147483648 is one more than a 32-bit int
// holds, and 9.3e18 is above the 64-bit limit of about 9.22e18. The other entries are tiny,
// fractional or negative numbers, or of another type than the reader may expect.
QJsonValue absurdValue(QRandomGenerator& random)
{
    const std::array<QJsonValue, 18> values{1e308,
                                            -1e308,
                                            9.3e18,
                                            -9.3e18,
                                            9223372036854775807.0,
                                            2147483648.0,
                                            -2147483649.0,
                                            0.0,
                                            -0.0,
                                            1e-308,
                                            -1.0,
                                            65536.0,
                                            1e9,
                                            0.5,
                                            QJsonValue(u"x"_s),
                                            QJsonValue(),
                                            QJsonValue(QJsonArray()),
                                            QJsonValue(QJsonObject())};
    return values[random.bounded(int(values.size()))];
}

/// Counts the values of a tree, the tree itself included.
int count(const QJsonValue& value)
{
    int total = 1;
    if (value.isArray()) {
        for (const auto& element : value.toArray())
            total += count(element);
    } else if (value.isObject()) {
        for (const auto& element : value.toObject())
            total += count(element);
    }
    return total;
}

/// The words that stored enumerations are made of, so that one kind of mark can turn into another.
QJsonValue anotherWord(QRandomGenerator& random)
{
    static const std::array<QString, 24> words{
        u"arrow"_s,     u"line"_s,    u"rectangle"_s, u"ellipse"_s,     u"pen"_s,    u"highlighter"_s,
        u"text"_s,      u"counter"_s, u"pixelate"_s,  u"blur"_s,        u"erase"_s,  u"spotlight"_s,
        u"magnifier"_s, u"measure"_s, u"image"_s,     u"translucent"_s, u"solid"_s,  u"both"_s,
        u"outline"_s,   u"plain"_s,   u"pill"_s,      u"sixteenNine"_s, u"square"_s, u"auto"_s};
    return words[random.bounded(int(words.size()))];
}

// A case that does not fit the value falls through to the next that does. A number is scaled for 0
// to 2 and replaced for 3 to 5. A filled array grows for 0, loses an element for 1 to 3 and is
// replaced for 4 and 5. A filled object loses a key for 0 and 1 and is replaced otherwise.
QJsonValue changed(const QJsonValue& value, QRandomGenerator& random)
{
    if (value.isString() && random.bounded(2))
        return anotherWord(random);
    switch (random.bounded(6)) {
    case 0:
        if (value.isArray() && !value.toArray().isEmpty()) {
            // Many copies of one element: long pen strokes, many marks.
            QJsonArray array = value.toArray();
            const QJsonValue copied = array.at(random.bounded(int(array.size())));
            const int copies = random.bounded(2) ? 1 : 2000;
            for (int index = 0; index < copies; ++index)
                array.append(copied);
            return array;
        }
        [[fallthrough]];
    case 1:
        if (value.isObject() && !value.toObject().isEmpty()) {
            QJsonObject object = value.toObject();
            object.remove(object.keys().at(random.bounded(int(object.size()))));
            return object;
        }
        [[fallthrough]];
    case 2:
        // The upper bound is exclusive, so the factor runs from 10 to 1e19, with either sign: 3
        // may become -300.
        if (value.isDouble())
            return value.toDouble() * (random.bounded(2) ? -1 : 1) * std::pow(10.0, random.bounded(1, 20));
        [[fallthrough]];
    case 3:
        if (value.isArray() && !value.toArray().isEmpty()) {
            QJsonArray array = value.toArray();
            array.removeAt(random.bounded(int(array.size())));
            return array;
        }
        [[fallthrough]];
    default:
        return absurdValue(random);
    }
}

/// The tree with its value number `target` (in the order of `count`) changed.
QJsonValue changedAt(const QJsonValue& value, int& target, QRandomGenerator& random)
{
    // The counter is shared by the whole recursion and visits a parent before its children, as
    // count() does. In [5, [6]] the target 2 is the inner array: the root takes it to 1, the 5 to
    // 0, and the inner array matches. It is then -1, which stops the loops at every level.
    if (target-- == 0)
        return changed(value, random);
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (qsizetype index = 0; index < array.size() && target >= 0; ++index)
            array[index] = changedAt(array.at(index), target, random);
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end() && target >= 0; ++it)
            *it = changedAt(it.value(), target, random);
        return object;
    }
    return value;
}

// The CRC-32 that PNG uses, with one table entry for each byte value, computed on first use. The
// register starts with all bits set and is inverted at the end.
quint32 crc32(QByteArrayView data)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 index = 0; index < 256; ++index) {
            quint32 crc = index;
            for (int bit = 0; bit < 8; ++bit)
                crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
            entries[index] = crc;
        }
        return entries;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// The caller makes sure that four bytes follow `at`. The cast to quint8 is needed because a
// negative char would set all the higher bits of the sum.
quint32 bigEndianAt(const QByteArray& data, qsizetype at)
{
    quint32 value = 0;
    for (int index = 0; index < 4; ++index)
        value = value << 8 | quint8(data[at + index]);
    return value;
}

void putBigEndian(QByteArray& data, qsizetype at, quint32 value)
{
    for (int index = 0; index < 4; ++index)
        data[at + index] = char(value >> (24 - 8 * index));
}

// Walks the chunks by their own lengths and rewrites each checksum. It stops at the first chunk
// that claims more data than the file has, leaving the rest as it is.
void mendChecksums(QByteArray& png)
{
    constexpr qsizetype signature = 8;
    // 12 bytes are the length, type and checksum of a chunk without data. The condition also keeps
    // the subtraction below from going negative.
    for (qsizetype at = signature; at + 12 <= png.size();) {
        const quint32 length = bigEndianAt(png, at);
        if (length > quint32(png.size() - at - 12))
            return;
        // The checksum covers the type and the data but not the length. For a first chunk at 8
        // with 13 bytes of data it is taken over the 17 bytes from 12, stored at 29, and the next
        // chunk starts at 33.
        putBigEndian(png, at + 8 + length, crc32(QByteArrayView(png).sliced(at + 4, 4 + length)));
        at += 12 + length;
    }
}

} // namespace

Mutator::Mutator(quint32 seed)
    : random_(seed)
{}

QByteArray Mutator::damagedJson(const QByteArray& json)
{
    // One in five inputs gets byte damage, which may no longer parse as JSON at all.
    if (random_.bounded(5) == 0)
        return damagedBytes(json);
    QJsonValue tree = QJsonDocument::fromJson(json).isArray() ? QJsonValue(QJsonDocument::fromJson(json).array())
                                                              : QJsonValue(QJsonDocument::fromJson(json).object());
    for (int changes = random_.bounded(1, 4); changes > 0; --changes) {
        // Counted anew each time, because the change before may have added or removed values.
        int target = random_.bounded(count(tree));
        tree = changedAt(tree, target, random_);
    }
    // A document can only hold an array or an object. If the root itself was turned into a number,
    // say, toObject() is empty and the result is "{}".
    const QJsonDocument document = tree.isArray() ? QJsonDocument(tree.toArray()) : QJsonDocument(tree.toObject());
    return document.toJson(QJsonDocument::Compact);
}

QByteArray Mutator::damagedPng(const QByteArray& png)
{
    constexpr qsizetype header = 24;
    QByteArray damaged = png;
    // Earlier rounds may have shortened the file. Beyond 28 bytes, both the header fields at 16
    // and 20 and four bytes from any `at` are inside it.
    for (int changes = random_.bounded(1, 4); changes > 0 && damaged.size() > header + 4; --changes) {
        const qsizetype at = random_.bounded(qsizetype(8), damaged.size() - 4);
        switch (random_.bounded(5)) {
        case 0: {
            // The sizes in the header, or any other number of a chunk.
            constexpr std::array<quint32, 6> numbers{0, 1, 0x7FFFFFFF, 0xFFFFFFFF, 65535, 0x10000};
            // Half the time this hits the width at 16 or the height at 20, otherwise any four
            // bytes after the signature.
            putBigEndian(damaged, random_.bounded(2) ? 16 + 4 * random_.bounded(2) : at,
                         numbers[random_.bounded(int(numbers.size()))]);
            break;
        }
        case 1:
            damaged[at] = char(random_.bounded(256));
            break;
        case 2:
            damaged.truncate(at);
            break;
        default:
            damaged = damagedBytes(damaged);
        }
    }
    // A reader that checks the sums would otherwise refuse most files before looking at the
    // damaged values. One in four stays unmended, so that refusal is exercised too.
    if (random_.bounded(4) != 0)
        mendChecksums(damaged);
    return damaged;
}

QByteArray Mutator::damagedBytes(QByteArray data)
{
    // Removing or truncating can leave nothing, and there is then no position left to draw.
    for (int changes = random_.bounded(1, 8); changes > 0 && !data.isEmpty(); --changes) {
        const qsizetype at = random_.bounded(data.size());
        switch (random_.bounded(5)) {
        case 0:
            data[at] = char(data[at] ^ (1 << random_.bounded(8)));
            break;
        case 1:
            data.remove(at, random_.bounded(qsizetype(1), qsizetype(64)));
            break;
        case 2:
            data.insert(at, data.mid(random_.bounded(data.size()), random_.bounded(1, 64)));
            break;
        case 3:
            data.truncate(at);
            break;
        default:
            // The bound is the number of characters in the literal, without its closing zero, and
            // must change along with it.
            data[at] = "0123456789-.e[]{}\",:"[random_.bounded(20)];
        }
    }
    return data;
}

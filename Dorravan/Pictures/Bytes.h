#pragma once

#include <QByteArray>
#include <QtEndian>

#include <algorithm>

/// Numbers in and out of the binary formats.
namespace Dorravan::Bytes {

template <typename Number>
QByteArray bigEndian(Number value)
{
    QByteArray bytes(sizeof value, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

/// As much of the range as lies in the data: offsets and lengths from a file can be anything.
inline QByteArrayView slice(QByteArrayView data, qsizetype offset, qsizetype length)
{
    offset = std::clamp<qsizetype>(offset, 0, data.size());
    return data.sliced(offset, std::clamp<qsizetype>(length, 0, data.size() - offset));
}

/// Zero beyond the data.
template <typename Number>
Number numberAt(QByteArrayView data, qsizetype offset, QSysInfo::Endian order = QSysInfo::BigEndian)
{
    const QByteArrayView bytes = slice(data, offset, sizeof(Number));
    if (bytes.size() != sizeof(Number))
        return 0;
    return order == QSysInfo::BigEndian ? qFromBigEndian<Number>(bytes.data())
                                        : qFromLittleEndian<Number>(bytes.data());
}

} // namespace Dorravan::Bytes

/*
 * Reads the settings property from the owner of a selection and hands the parsed values to a
 * callback. Construction, a new owner and a changed property all end in the same step, which
 * passes on the whole set and not the difference.
 */
#include "Platform/X11/XSettings.h"

#include "Platform/X11/Properties.h"

#include <QDataStream>
#include <QIODevice>

namespace Platform::X11 {
namespace {

// These are the numbers of the type byte in the data, so their order matters.
enum class Kind : quint8 { number, text, colour };

template <typename T>
T take(QDataStream& stream)
{
    T value{};
    stream >> value;
    return value;
}

/// Texts are padded to four bytes. Their length comes from another program, and may be anything.
QByteArray takeText(QDataStream& stream, qint64 length)
{
    const QByteArray text = stream.device()->read(std::min(length, stream.device()->bytesAvailable()));
    // Skips the padding: a length of 5 gives 3, and 8 gives 0.
    stream.skipRawData(int(-length & 3));
    return text;
}

XSettings::Values parse(const QByteArray& bytes)
{
    constexpr int headerSize = 12;
    QDataStream stream(bytes);
    // The first byte names the byte order, and has to be known before any longer number is read.
    stream.setByteOrder(bytes.startsWith('\0') ? QDataStream::LittleEndian : QDataStream::BigEndian);
    stream.skipRawData(headerSize);

    XSettings::Values values;
    while (!stream.atEnd() && stream.status() == QDataStream::Ok) {
        const auto kind = take<Kind>(stream);
        take<quint8>(stream); // Unused.
        const QByteArray name = takeText(stream, take<quint16>(stream));
        take<quint32>(stream); // When it last changed.
        // A colour is read past but not kept, so that the next entry starts at its right byte.
        if (kind == Kind::number)
            values[name] = take<qint32>(stream);
        else if (kind == Kind::text)
            values[name] = QString::fromUtf8(takeText(stream, take<quint32>(stream)));
        else
            take<quint64>(stream);
    }
    return values;
}

xcb_atom_t settingsProperty()
{
    return atom("_XSETTINGS_SETTINGS");
}

} // namespace

XSettings::XSettings(std::function<void(const Values&)> onChange)
    : onChange_(std::move(onChange))
    , watch_("_XSETTINGS_S", [this] { followOwner(); })
    , filter_([this](const xcb_generic_event_t& event) { return filter(event); })
{
    followOwner();
}

void XSettings::followOwner()
{
    owner_ = watch_.owner();
    // Asked for before the read, so that a change right after it is still reported.
    if (owner_ != XCB_NONE)
        addEventMask(owner_, XCB_EVENT_MASK_PROPERTY_CHANGE);
    onChange_(parse(readBytes(owner_, settingsProperty())));
}

bool XSettings::filter(const xcb_generic_event_t& event)
{
    const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    // The type is tested first, as the other fields mean something only in a property event.
    if (eventType(event) == XCB_PROPERTY_NOTIFY && change.window == owner_ && change.atom == settingsProperty())
        onChange_(parse(readBytes(owner_, settingsProperty())));
    return false;
}

} // namespace Platform::X11

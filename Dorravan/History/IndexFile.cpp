#include "Dorravan/History/IndexFile.h"

#include "Fennimor/UuidText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace Dorravan::IndexFile {
namespace {

QString dateText(const QDateTime& date)
{
    // An invalid date would be written as no text at all, which would cost every record its title.
    return (date.isValid() ? date : QDateTime::fromSecsSinceEpoch(0)).toUTC().toString(Qt::ISODate);
}

/// Appends the fields of one object to compact JSON. The whole index is written for every change, and going through
/// `QJsonDocument` would take longer than saving the shot.
class ObjectWriter {
public:
    explicit ObjectWriter(QByteArray& json)
        : json_(json)
    {}

    void literal(QByteArrayView key, QByteArrayView value)
    {
        json_.append(std::exchange(separator_, ',')).append('"').append(key).append("\":").append(value);
    }

    void text(QByteArrayView key, const QString& value)
    {
        literal(key, "\"");
        const QByteArray utf8 = value.toUtf8();
        for (const char* run = utf8.begin(); run != utf8.end();) {
            const char* special = std::find_if(run, utf8.end(), needsEscape);
            json_.append(run, special - run);
            if (special != utf8.end())
                appendEscaped(*special++);
            run = special;
        }
        json_.append('"');
    }

    void close() { json_.append('}'); }

private:
    static constexpr auto needsEscape = [](uchar byte) { return byte < ' ' || byte == '"' || byte == '\\'; };

    void appendEscaped(char byte)
    {
        if (byte == '\n')
            json_.append("\\n");
        else if (byte >= ' ')
            json_.append('\\').append(byte);
        else
            json_.append("\\u00").append(QByteArray(1, byte).toHex());
    }

    QByteArray& json_;
    char separator_ = '{';
};

void append(QByteArray& json, const HistoryItem& item)
{
    ObjectWriter object(json);
    object.text("id", Fennimor::uuidText(item.id));
    object.text("date", dateText(item.date));
    object.text("title", item.title);
    if (item.app)
        object.text("app", *item.app);
    object.text("text", item.text);
    object.literal("width", QByteArray::number(item.width));
    object.literal("height", QByteArray::number(item.height));
    if (item.version)
        object.text("version", Fennimor::uuidText(*item.version));
    if (item.isRead)
        object.literal("isRead", *item.isRead ? "true" : "false");
    object.close();
}

// Each of these says whether the value was of its type.

bool read(const QJsonValue& value, QString& text)
{
    text = value.toString();
    return value.isString();
}

bool read(const QJsonValue& value, bool& flag)
{
    flag = value.toBool();
    return value.isBool();
}

bool read(const QJsonValue& value, qint64& number)
{
    // What is no whole number gives the default.
    number = value.toInteger(0);
    return number == value.toInteger(1);
}

bool read(const QJsonValue& value, QUuid& id)
{
    const std::optional<QUuid> found = Fennimor::uuidFromText(value.toString());
    id = found.value_or(QUuid());
    return found.has_value();
}

bool read(const QJsonValue& value, QDateTime& date)
{
    date = QDateTime::fromString(value.toString(), Qt::ISODate);
    return date.isValid() && dateText(date) == value.toString();
}

template <typename T>
bool read(const QJsonValue& value, std::optional<T>& field)
{
    return value.isUndefined() || value.isNull() || read(value, field.emplace());
}

bool read(const QJsonValue& value, HistoryItem& item)
{
    return read(value["id"_L1], item.id) && read(value["date"_L1], item.date) && read(value["title"_L1], item.title)
           && read(value["app"_L1], item.app) && read(value["text"_L1], item.text)
           && read(value["width"_L1], item.width) && read(value["height"_L1], item.height)
           && read(value["version"_L1], item.version) && read(value["isRead"_L1], item.isRead);
}

} // namespace

QByteArray encode(const HistoryItems& items)
{
    QByteArray json = "[";
    for (const HistoryItem& item : items) {
        if (&item != &items.front())
            json += ',';
        append(json, item);
    }
    json += ']';
    return json;
}

std::optional<HistoryItems> decode(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray())
        return std::nullopt;
    HistoryItems items;
    for (const QJsonValueRef value : document.array()) {
        if (!read(value, items.emplace_back()))
            return std::nullopt;
    }
    return items;
}

} // namespace Dorravan::IndexFile

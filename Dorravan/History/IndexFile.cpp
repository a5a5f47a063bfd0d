#include "Dorravan/History/IndexFile.h"

#include "Fennimor/UuidText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <array>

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
        literal(key, {});
        appendText(value);
    }

    /// A key that comes from the file, with a value in JSON.
    void json(const QString& key, QByteArrayView value)
    {
        json_.append(std::exchange(separator_, ','));
        appendText(key);
        json_.append(':').append(value);
    }

    void close() { json_.append('}'); }

private:
    static constexpr auto needsEscape = [](uchar byte) { return byte < ' ' || byte == '"' || byte == '\\'; };

    void appendText(const QString& value)
    {
        json_.append('"');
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

constexpr std::array knownKeys = {"id"_L1,    "date"_L1,   "title"_L1,   "app"_L1,   "text"_L1,
                                  "width"_L1, "height"_L1, "version"_L1, "isRead"_L1};

/// One value, in compact JSON.
QByteArray jsonOf(const QJsonValue& value)
{
    // Only an array or an object can be a document of its own.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.sliced(1).chopped(1);
}

void append(QByteArray& json, const HistoryItem& item, const QJsonObject& laterKeys)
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
    for (auto key = laterKeys.begin(); key != laterKeys.end(); ++key)
        object.json(key.key(), jsonOf(key.value()));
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

/// Reads one field of a record, which keeps its default when that fails.
template <typename T>
bool readField(const QJsonValue& record, QLatin1StringView key, T& field)
{
    if (read(record[key], field))
        return true;
    field = T();
    return false;
}

enum class Reading : uint8_t {
    whole,
    remnant, ///< It names its shot, but something else in it does not read.
    nothing,
};

Reading read(const QJsonValue& value, HistoryItem& item)
{
    // Each field is tried, so that a record that is not whole still gives what it has.
    const bool hasId = readField(value, "id"_L1, item.id);
    const bool isWhole = readField(value, "date"_L1, item.date) & readField(value, "title"_L1, item.title)
                         & readField(value, "app"_L1, item.app) & readField(value, "text"_L1, item.text)
                         & readField(value, "width"_L1, item.width) & readField(value, "height"_L1, item.height)
                         & readField(value, "version"_L1, item.version) & readField(value, "isRead"_L1, item.isRead);
    if (!hasId)
        return Reading::nothing;
    if (isWhole)
        return Reading::whole;
    // The shot's folder gives its size and a new version, and the text is read again; what only the record knew stays.
    HistoryItem remnant;
    remnant.id = item.id;
    remnant.date = item.date;
    remnant.title = item.title;
    remnant.app = item.app;
    item = std::move(remnant);
    return Reading::remnant;
}

QJsonObject laterKeysOf(const QJsonValue& record)
{
    QJsonObject later = record.toObject();
    for (const QLatin1StringView key : knownKeys)
        later.remove(key);
    return later;
}

/// The text of each element of an array that is cut short or broken inside, told apart by its brackets alone.
std::vector<QByteArrayView> elementsOf(QByteArrayView json)
{
    std::vector<QByteArrayView> elements;
    json = json.trimmed();
    if (!json.startsWith('['))
        return elements;
    qsizetype start = 1;
    int depth = 0;
    bool isInText = false;
    for (qsizetype at = start; at < json.size(); ++at) {
        const char byte = json[at];
        if (isInText) {
            if (byte == '\\')
                ++at;
            else if (byte == '"')
                isInText = false;
            continue;
        }
        if (byte == '"') {
            isInText = true;
        } else if (byte == '{' || byte == '[') {
            ++depth;
        } else if ((byte == '}' || byte == ']') && depth-- == 0) {
            elements.push_back(json.sliced(start, at - start));
            return elements;
        } else if (byte == ',' && depth == 0) {
            elements.push_back(json.sliced(start, at - start));
            start = at + 1;
        }
    }
    elements.push_back(json.sliced(start));
    return elements;
}

/// The values of the array, or of what is left of it.
std::vector<QJsonValue> valuesOf(const QByteArray& json, bool& isDamaged)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (document.isArray()) {
        const QJsonArray array = document.array();
        return {array.begin(), array.end()};
    }
    isDamaged = !json.trimmed().isEmpty();
    std::vector<QJsonValue> values;
    for (const QByteArrayView element : elementsOf(json)) {
        const QJsonDocument alone = QJsonDocument::fromJson('[' + element.toByteArray() + ']');
        if (alone.isArray() && alone.array().size() == 1)
            values.push_back(alone.array().first());
        else
            isDamaged = true;
    }
    return values;
}

} // namespace

QByteArray encode(const HistoryItems& items, const LaterKeys& laterKeys)
{
    QByteArray json = "[";
    for (const HistoryItem& item : items) {
        if (&item != &items.front())
            json += ',';
        append(json, item, laterKeys.value(item.id));
    }
    json += ']';
    return json;
}

Contents decode(const QByteArray& json)
{
    Contents contents;
    HistoryItems remnants;
    QSet<QUuid> listed;
    for (const QJsonValue& value : valuesOf(json, contents.isDamaged)) {
        HistoryItem item;
        const Reading reading = read(value, item);
        // Were a shot listed twice, trimming the second record would delete the folder of the first.
        if (reading == Reading::whole && !listed.contains(item.id)) {
            listed.insert(item.id);
            if (const QJsonObject later = laterKeysOf(value); !later.isEmpty())
                contents.laterKeys.insert(item.id, later);
            contents.items.push_back(std::move(item));
        } else {
            contents.isDamaged = true;
            if (reading == Reading::remnant)
                remnants.push_back(std::move(item));
        }
    }
    // A whole record of the shot says more than any remnant.
    for (HistoryItem& remnant : remnants) {
        if (!listed.contains(remnant.id)) {
            listed.insert(remnant.id);
            contents.remnants.push_back(std::move(remnant));
        }
    }
    return contents;
}

} // namespace Dorravan::IndexFile

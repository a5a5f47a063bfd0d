/*
 * Turns a document into compact JSON and back. `Writer` and `Reader` have an overload for each
 * sort of value, and records recurse through their key lists, so the JSON nests as the types do.
 * Neither stops by exception: each notes trouble in its own state, and `toJson` and `fromJson`
 * look at that state at the end and return either the whole value or an error. `encode` and
 * `decode` add the step between JSON values and bytes.
 */
#include "Fennimor/Marks/DocumentCoding.h"

#include "Fennimor/Marks/CodingKeys.h"
#include "Fennimor/UuidText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Fennimor {
namespace {

class CodingCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "marks"; }

    std::string message(int code) const override
    {
        switch (CodingError(code)) {
        case CodingError::malformed:
            return "The marks are not JSON";
        case CodingError::keyNotFound:
            return "The marks lack a key";
        case CodingError::typeMismatch:
            return "The marks hold a value of the wrong type";
        case CodingError::dataCorrupted:
            return "The marks hold an unknown value";
        case CodingError::notFinite:
            return "The marks hold a number that is not finite";
        }
        // Reached for codes that no enumerator has, such as 0.
        return {};
    }
};

} // namespace

std::error_code make_error_code(CodingError error)
{
    // An error code keeps a pointer to its category, and categories compare by address, so there
    // must be one instance that outlives the codes.
    static const CodingCategory category;
    return {int(error), category};
}

namespace DocumentCoding {
namespace {

struct Writer {
    // Once false it stays false, so a single check after writing covers numbers at any depth. JSON
    // has no form for infinity or NaN.
    bool isFinite = true;

    QJsonValue write(double number)
    {
        isFinite = isFinite && std::isfinite(number);
        return number;
    }
    QJsonValue write(bool flag) { return flag; }
    QJsonValue write(qint64 number) { return number; }
    // Stored as its number, unlike the enumerations that go by text.
    QJsonValue write(RectHandle handle) { return int(handle); }
    QJsonValue write(const QString& text) { return text; }
    QJsonValue write(const QUuid& id) { return uuidText(id); }
    QJsonValue write(Point point) { return QJsonArray{write(point.x), write(point.y)}; }
    QJsonValue write(const Rect& rect)
    {
        // The size is passed on as a point, so a rectangle becomes [[x, y], [width, height]].
        return QJsonArray{write(rect.origin), write(Point(rect.size.width, rect.size.height))};
    }
    QJsonValue write(TextEnumeration auto value) { return rawValue(value); }

    /// Inserting an undefined value leaves its key out.
    template <typename T>
    QJsonValue write(const std::optional<T>& value)
    {
        return value ? write(*value) : QJsonValue(QJsonValue::Undefined);
    }

    template <typename T>
    QJsonValue write(const std::vector<T>& list)
    {
        QJsonArray array;
        for (const T& element : list)
            array.append(write(element));
        return array;
    }

    template <Keyed T>
    QJsonValue write(const T& record)
    {
        QJsonObject object;
        // Expands to one insertion per key. Each `write` picks its overload by the field's type,
        // which is where the recursion happens.
        std::apply([&](const auto&... key) { (object.insert(key.name, write(record.*key.field)), ...); }, keys<T>);
        return object;
    }

    QJsonValue write(const BackdropFill& fill)
    {
        const auto under = [](QStringView key, const QJsonValue& value) {
            return QJsonObject{{key.toString(), value}};
        };
        if (const auto* preset = std::get_if<GradientPreset>(&fill))
            return under(gradientKey, under(payloadKey, write(*preset)));
        if (const auto* color = std::get_if<RGBAColor>(&fill))
            return under(solidKey, under(payloadKey, write(*color)));
        return under(transparentKey, QJsonObject());
    }
};

/// Keeps the first failure. Whatever is read after it is thrown away with the rest.
struct Reader {
    std::optional<Error> failure;
    // The key entered last, which names the place of a failure. It is not reset when a nested
    // record has been read, and within a list it does not tell the element.
    QStringView currentKey;

    // Returns whether all has gone well so far, not just whether this condition holds. After a
    // failure it is false for good, which keeps the guarded assignments from running.
    bool require(bool condition, CodingError error, QStringView detail = {})
    {
        if (!condition && !failure)
            failure = Error(error, (detail.isEmpty() ? currentKey : detail).toString());
        return !failure;
    }

    bool expect(const QJsonValue& json, QJsonValue::Type type)
    {
        // Looking up an absent key gives an undefined value, so that case is reported as a missing
        // key and other differences as a wrong type.
        return require(json.type() == type, json.isUndefined() ? CodingError::keyNotFound : CodingError::typeMismatch);
    }

    template <typename T>
    void take(const std::optional<T>& parsed, T& value)
    {
        if (require(parsed.has_value(), CodingError::dataCorrupted))
            value = *parsed;
    }

    void read(const QJsonValue& json, double& number)
    {
        if (expect(json, QJsonValue::Double))
            number = json.toDouble();
    }

    void read(const QJsonValue& json, bool& flag)
    {
        if (expect(json, QJsonValue::Bool))
            flag = json.toBool();
    }

    void read(const QJsonValue& json, QString& text)
    {
        if (expect(json, QJsonValue::String))
            text = json.toString();
    }

    // Two defaults are compared because one could be mistaken for a stored value: 1.5 comes back
    // as 0 and 1 and fails, while a real 0 comes back as 0 twice and passes.
    void read(const QJsonValue& json, qint64& number)
    {
        // Only a number that is no 64-bit integer gives the default back.
        if (expect(json, QJsonValue::Double)
            && require(json.toInteger(0) == json.toInteger(1), CodingError::dataCorrupted))
            number = json.toInteger();
    }

    void read(const QJsonValue& json, RectHandle& handle)
    {
        if (expect(json, QJsonValue::Double))
            take(rectHandleFromRawValue(json.toInteger(-1)), handle);
    }

    template <TextEnumeration T>
    void read(const QJsonValue& json, T& value)
    {
        if (expect(json, QJsonValue::String))
            take(fromRawValue<T>(json.toString()), value);
    }

    void read(const QJsonValue& json, QUuid& id)
    {
        if (expect(json, QJsonValue::String))
            take(uuidFromText(json.toString()), id);
    }

    template <typename T>
    void readPair(const QJsonValue& json, T& first, T& second)
    {
        if (!expect(json, QJsonValue::Array))
            return;
        // An index past the end gives an undefined value, so [3] fails with `keyNotFound` on its
        // second half. Elements after the second are not looked at.
        read(json[0], first);
        read(json[1], second);
    }

    void read(const QJsonValue& json, Point& point) { readPair(json, point.x, point.y); }

    void read(const QJsonValue& json, Rect& rect)
    {
        Point size;
        readPair(json, rect.origin, size);
        rect.size = {size.x, size.y};
    }

    template <typename T>
    void read(const QJsonValue& json, std::optional<T>& value)
    {
        // An absent key and a null both leave the optional as it was. Otherwise a default value is
        // put in first and then filled in place.
        if (!json.isUndefined() && !json.isNull())
            read(json, value.emplace());
    }

    template <typename T>
    void read(const QJsonValue& json, std::vector<T>& list)
    {
        // The result can be ignored: anything but an array converts to an empty one, and the loop
        // also ends at the first failure.
        expect(json, QJsonValue::Array);
        const QJsonArray array = json.toArray();
        for (qsizetype index = 0; index < array.size() && !failure; ++index)
            read(array.at(index), list.emplace_back());
    }

    template <typename T>
    void readKey(const QJsonValue& json, QStringView key, T& value)
    {
        if (!expect(json, QJsonValue::Object))
            return;
        // Set only after the container has been checked. If "style" is no object, the failure
        // names "style"; if "color" is missing in it, the failure names "color".
        currentKey = key;
        read(json[key], value);
    }

    template <Keyed T>
    void read(const QJsonValue& json, T& record)
    {
        // Visits the remaining keys even after a failure, but then `readKey` returns at its first
        // check.
        std::apply([&](const auto&... key) { (readKey(json, key.name, record.*key.field), ...); }, keys<T>);
    }

    void read(const QJsonValue& json, BackdropFill& fill)
    {
        expect(json, QJsonValue::Object);
        const auto has = [&](QStringView key) { return !json[key].isUndefined(); };
        // None or several of the keys is an error with a text of its own instead of the current
        // key. The branches below still run after it, but their checks fail and the partly built
        // fill is discarded with the rest.
        require(std::ranges::count_if(std::array{gradientKey, solidKey, transparentKey}, has) == 1,
                CodingError::typeMismatch, u"BackdropFill: Invalid number of keys found, expected one.");
        if (has(gradientKey))
            readKey(json[gradientKey], payloadKey, fill.emplace<GradientPreset>());
        else if (has(solidKey))
            readKey(json[solidKey], payloadKey, fill.emplace<RGBAColor>());
        else if (expect(json[transparentKey], QJsonValue::Object))
            fill = TransparentFill();
    }
};

} // namespace

template <typename T>
Result<QJsonValue> toJson(const T& value)
{
    Writer writer;
    QJsonValue json = writer.write(value);
    if (!writer.isFinite)
        return Error(CodingError::notFinite);
    return json;
}

template <typename T>
Result<T> fromJson(const QJsonValue& json)
{
    Reader reader;
    // Starts from the type's defaults, which remain for optional fields whose keys are absent.
    T value{};
    reader.read(json, value);
    if (reader.failure)
        return *reader.failure;
    return value;
}

// The templates are defined in this source file, so other files can link only against the types
// instantiated here. A further type needs its own line below.
#define FENNIMOR_CODED(Type)                                                                                           \
    template Result<QJsonValue> toJson(const Type&);                                                                   \
    template Result<Type> fromJson(const QJsonValue&)

FENNIMOR_CODED(DocumentState);
FENNIMOR_CODED(Annotation);
FENNIMOR_CODED(AnnotationStyle);
FENNIMOR_CODED(RGBAColor);
FENNIMOR_CODED(ColorFormat);
FENNIMOR_CODED(RectHandle);
FENNIMOR_CODED(Backdrop);
FENNIMOR_CODED(BackdropFill);
FENNIMOR_CODED(BackdropAspect);
FENNIMOR_CODED(GradientPreset);

Result<QByteArray> encode(const DocumentState& state)
{
    const Result<QJsonValue> json = toJson(state);
    if (!json)
        return json.error();
    // A `DocumentState` is written through its key list, so the value is an object and the
    // conversion loses nothing.
    return QJsonDocument(json->toObject()).toJson(QJsonDocument::Compact);
}

Result<DocumentState> decode(const QByteArray& json)
{
    QJsonParseError problem;
    const QJsonDocument document = QJsonDocument::fromJson(json, &problem);
    if (problem.error != QJsonParseError::NoError)
        return Error(CodingError::malformed, problem.errorString());
    // Text such as [1] parses well but holds an array. Without this check it would turn into an
    // empty object and be reported as a missing key.
    if (!document.isObject())
        return Error(CodingError::typeMismatch);
    return fromJson<DocumentState>(document.object());
}

} // namespace DocumentCoding
} // namespace Fennimor

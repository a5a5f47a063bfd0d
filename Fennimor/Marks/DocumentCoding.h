#pragma once

#include "Fennimor/Marks/DocumentState.h"
#include "Fennimor/Result.h"

#include <QByteArray>
#include <QJsonValue>

namespace Fennimor {

enum class CodingError { malformed = 1, keyNotFound, typeMismatch, dataCorrupted, notFinite };
std::error_code make_error_code(CodingError error);

/// The JSON form of a document, as "marks.json" holds it. Reading is all or nothing, and checks no ranges.
namespace DocumentCoding {

/// Fails only for a number that is not finite.
Result<QByteArray> encode(const DocumentState& state);
Result<DocumentState> decode(const QByteArray& json);

/// One value alone: a `DocumentState`, `Annotation`, `AnnotationStyle`, `RGBAColor`, `ColorFormat`, `RectHandle`,
/// `Backdrop`, `BackdropFill`, `BackdropAspect` or `GradientPreset`.
template <typename T>
Result<QJsonValue> toJson(const T& value);
template <typename T>
Result<T> fromJson(const QJsonValue& json);

} // namespace DocumentCoding
} // namespace Fennimor

template <>
struct std::is_error_code_enum<Fennimor::CodingError> : std::true_type {};

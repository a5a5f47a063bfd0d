#pragma once

#include <QUuid>

#include <optional>

namespace Fennimor {

/// The form that ids are stored in: 36 characters, upper case, without braces.
inline QString uuidText(QUuid id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

/// Reads that form alone, in either case.
inline std::optional<QUuid> uuidFromText(QStringView text)
{
    const QUuid id = QUuid::fromString(text);
    return text.compare(uuidText(id), Qt::CaseInsensitive) == 0 ? std::optional(id) : std::nullopt;
}

} // namespace Fennimor

#pragma once

#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace Fennimor {

/// The texts that an enumeration's cases are stored as, in the order of the cases. Specialised beside each.
template <typename Enum>
inline constexpr auto rawValues = nullptr;

template <typename Enum>
constexpr auto allCases()
{
    return []<size_t... index>(std::index_sequence<index...>) {
        return std::array{static_cast<Enum>(index)...};
    }(std::make_index_sequence<rawValues<Enum>.size()>());
}

template <typename Enum>
QString rawValue(Enum value)
{
    return QString::fromLatin1(rawValues<Enum>[static_cast<size_t>(value)]);
}

/// The case with exactly this text.
template <typename Enum>
std::optional<Enum> fromRawValue(QStringView text)
{
    for (const Enum value : allCases<Enum>()) {
        if (text == QLatin1StringView(rawValues<Enum>[static_cast<size_t>(value)]))
            return value;
    }
    return std::nullopt;
}

} // namespace Fennimor

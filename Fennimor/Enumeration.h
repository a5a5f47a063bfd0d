#pragma once

#include <QString>

#include <array>
#include <optional>

namespace Fennimor {

/// The texts that an enumeration's cases are stored as, in the order of the cases. Specialised beside each.
template <typename Enum>
inline constexpr auto rawValues = nullptr;

template <typename Enum>
constexpr auto allCases()
{
    std::array<Enum, rawValues<Enum>.size()> cases{};
    for (size_t index = 0; index < cases.size(); ++index)
        cases[index] = static_cast<Enum>(index);
    return cases;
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

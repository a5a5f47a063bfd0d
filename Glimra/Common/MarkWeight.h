#pragma once

#include <QString>

#include <array>

namespace Glimra {

/// How thick new marks are. Stored by number.
enum class MarkWeight { thin, medium, thick };

inline constexpr std::array allMarkWeights{MarkWeight::thin, MarkWeight::medium, MarkWeight::thick};

QString label(MarkWeight weight);

constexpr double lineWidth(MarkWeight weight)
{
    return std::array{2.5, 4.0, 7.0}[size_t(weight)];
}

} // namespace Glimra

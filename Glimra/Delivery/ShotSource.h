#pragma once

#include <QString>

#include <optional>

namespace Glimra {

/// Where a shot came from, for its title in the history.
struct ShotSource {
    std::optional<QString> app;
    std::optional<QString> window;

    bool operator==(const ShotSource&) const = default;
};

} // namespace Glimra

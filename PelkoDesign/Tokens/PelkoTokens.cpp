/*
 * Finds an app by its exact raw value, and gives nothing for an unknown one.
 */
#include "PelkoDesign/Tokens/PelkoTokens.h"

#include <algorithm>

namespace PelkoTokens {

std::optional<App> App::fromRawValue(QStringView rawValue)
{
    const auto* const found = std::ranges::find(allCases, rawValue, &App::rawValue);
    return found == allCases.end() ? std::nullopt : std::optional(*found);
}

} // namespace PelkoTokens

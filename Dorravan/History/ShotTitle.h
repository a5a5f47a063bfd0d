#pragma once

#include <QString>

#include <optional>

namespace Dorravan::ShotTitle {

/// The title of a shot in the history, at most 80 characters: the first there is of the window's title, a readable
/// line of the text, and the application's name. With `hasCovers`, for a shot with hiding marks, the window's title
/// is left out: it may say what was hidden.
std::optional<QString> make(const std::optional<QString>& window, const std::optional<QString>& app,
                            const QString& text, bool hasCovers);

} // namespace Dorravan::ShotTitle

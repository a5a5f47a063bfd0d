// The keys that act on marks, which are the same on the overlay and in the editor.

#include "Glimra/Common/Prefs.h"
#include "Glimra/Marking/Model/MarkModel.h"

using Platform::Key;

namespace Glimra {

std::optional<Fennimor::Point> arrowOffset(Key key, bool shift)
{
    constexpr double largeStep = 10;
    // Up gives (0, -1), and with Shift (0, -10).
    const double step = shift ? largeStep : 1;
    switch (key) {
    case Key::left:
        return {{-step, 0}};
    case Key::right:
        return {{step, 0}};
    case Key::up:
        return {{0, -step}};
    case Key::down:
        return {{0, step}};
    default:
        return std::nullopt;
    }
}

bool MarkModel::handleKey(Key key, bool shift, bool allowsCrop)
{
    // These keys count as handled even when nothing is selected.
    if (key == Key::backspace || key == Key::forwardDelete) {
        deleteSelected();
        return true;
    }
    if (const auto offset = arrowOffset(key, shift)) {
        // Read before the nudge, which can end typing and so clear the selection. Without a
        // selection the arrow is left to the caller.
        const bool hasSelection = selectedID_.has_value();
        nudgeSelected(*offset);
        return hasSelection;
    }
    // An empty optional compares as less than 1, so keys that are not digits fall through, as does
    // 0. The digit 1 stands for index 0 of the palette.
    if (const auto digit = Platform::digitOf(key); digit >= 1 && digit <= std::ssize(Prefs::palette)) {
        setColorIndex(*digit - 1);
        return true;
    }
    for (const Tool tool : Fennimor::allCases<Tool>()) {
        if (shortcut(tool).key == key && (tool != Tool::crop || allowsCrop)) {
            setTool(tool);
            return true;
        }
    }
    return false;
}

} // namespace Glimra

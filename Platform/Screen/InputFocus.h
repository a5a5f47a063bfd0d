#pragma once

#include <qwindowdefs.h>

namespace Platform {

/// The window that had the keyboard before one of ours took it. Some window managers leave the input focus on the
/// desktop when a window of ours that had it goes, and the user's next keys then reach nobody.
class InputFocus {
public:
    /// The window that has the focus now, if any.
    static InputFocus current();

    /// Gives the focus back, unless it has gone to another window meanwhile: it is given back from the desktop, from
    /// nowhere and from our own windows that are not visible, or are just being hidden.
    void giveBack() const;

    friend bool operator==(const InputFocus&, const InputFocus&) = default;

private:
    WId window_ = 0;
};

} // namespace Platform

#pragma once

#include <xcb/xproto.h>

namespace Platform::X11 {

/// What the stills have learned of the running compositor, known by the window that owns its selection: whether it
/// fades a window of ours out when it closes, and so shows it for a while after. One that replaces it is learned anew.
class CompositorFades {
public:
    enum class Verdict { unknown, fades, doesNotFade };

    Verdict of(xcb_window_t compositor) const { return compositor == compositor_ ? verdict_ : Verdict::unknown; }
    void learn(xcb_window_t compositor, Verdict verdict)
    {
        compositor_ = compositor;
        verdict_ = verdict;
    }

private:
    xcb_window_t compositor_ = XCB_NONE;
    Verdict verdict_ = Verdict::unknown;
};

} // namespace Platform::X11

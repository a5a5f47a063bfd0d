#pragma once

class QKeyEvent;

namespace Platform {

/// Whether a key press comes from a key that is held down. The X server sends a release and a press with the same time
/// for each repeat, and Qt calls the press a repeat only when it has already read it at the release, which it often
/// has not. It knows of the releases from the first time that it is asked on.
bool isRepeat(const QKeyEvent& press);

} // namespace Platform

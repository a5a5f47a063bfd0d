#pragma once

#include <QtGlobal>

namespace Abuse {

/// Copies shots and kills the program at random moments for so long; after each launch, every shot that it had
/// confirmed must be in the history, whole. Returns the exit status.
int killWhileKeeping(int seconds, quint32 seed);

} // namespace Abuse

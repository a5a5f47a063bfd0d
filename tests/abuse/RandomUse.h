#pragma once

#include <QtGlobal>

namespace Abuse {

/// Random keys, clicks, drags and commands for so long, then checks that the program lets go of the keyboard and
/// still answers its hot keys. Returns the exit status.
int useAtRandom(int seconds, quint32 seed);

} // namespace Abuse

#pragma once

#include "Dorravan/Text/Recognition/Engine.h"

namespace Dorravan {

/// Checks the engine's blanks against the ink. It sees some inside long tokens, where there are none, and takes
/// underscores for them. The words that come back also have the exact columns of their ink.
std::vector<Word> respaced(const std::vector<Word>& words, const LineInk& ink);

} // namespace Dorravan

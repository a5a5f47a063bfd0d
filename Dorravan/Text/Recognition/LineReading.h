#pragma once

#include "Dorravan/Text/Recognition/Engine.h"
#include "Dorravan/Text/Recognition/RecognisedLine.h"

namespace Dorravan {

/// The text of one line. It is empty when the line turns out to be a symbol or a piece of a picture.
Result<RecognisedLine> readLine(Engine& engine, const LineInk& ink, bool isOnRoughGround);

} // namespace Dorravan

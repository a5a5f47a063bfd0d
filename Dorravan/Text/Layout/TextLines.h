#pragma once

#include "Dorravan/Text/Layout/Chains.h"

namespace Dorravan {

/// What may be the lines of text in a grey picture, from top to bottom. Columns, cells and buttons each have their own.
std::vector<Chain> findTextLines(const QImage& grey, const Fennimor::Cancellation& stop);

} // namespace Dorravan

#pragma once

#include "Fennimor/Geometry/Rect.h"

#include <QString>

#include <vector>

namespace Fennimor {

/// A recognised line, or a part of one.
struct TextFragment {
    QString text;
    Rect box;

    bool operator==(const TextFragment&) const = default;
};

namespace TextAssembler {

/// Puts fragments in reading order: those side by side make one line, and a wide gap between lines an empty one.
QString assemble(std::vector<TextFragment> fragments);

} // namespace TextAssembler
} // namespace Fennimor

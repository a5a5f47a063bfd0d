#pragma once

#include "Dorravan/Text/TextReader.h"
#include "Fennimor/Text/TextAssembler.h"

namespace Dorravan::TextReader {

/// Rows of a picture that are read in one pass. Tall pictures have several, which overlap.
struct Strip {
    int top = 0;
    int height = 0;
    int upperMargin = 0; ///< A line whose middle lies in a margin belongs to the neighbouring strip.
    int lowerMargin = 0;

    bool operator==(const Strip&) const = default;
};

/// What one pass found, or all passes so far.
struct Harvest {
    std::vector<Fennimor::TextFragment> lines;
    std::vector<Find> finds;
    QStringList codes;
};

/// Whether a picture of this scale is too coarse to be read as it is.
bool needsEnlarging(double scale);

std::vector<Strip> stripsOf(QSize size, double scale, Urgency urgency = Urgency::awaited);

/// Adds what a strip showed, in the strip's own coordinates, to what the strips above it showed.
void mergeStrips(Harvest& whole, const Strip& strip, const Harvest& part);

} // namespace Dorravan::TextReader

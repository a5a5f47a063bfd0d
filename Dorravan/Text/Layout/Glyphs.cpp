#include "Dorravan/Text/Layout/Glyphs.h"

#include "Dorravan/Text/Layout/Runs.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace Dorravan {
namespace {

constexpr int tallestGlyph = 640;

uchar difference(uchar a, uchar b)
{
    return std::max(a, b) - std::min(a, b);
}

/// Marks where the brightness steps most steeply. The pointers lead to six pixels in a line, with the step in question
/// between the middle two. Weak steps beside a strong one are its blur or its ringing, and would join close lines.
void markSteps(std::array<const uchar*, 6> line, std::span<uchar> marks)
{
    constexpr uchar faintestStep = 11;
    const auto [a, b, c, d, e, f] = line;
    for (size_t x = 0; x < marks.size(); ++x) {
        const uchar step = difference(c[x], d[x]);
        const uchar beside = std::max(difference(b[x], c[x]), difference(d[x], e[x]));
        const uchar further = std::max(difference(a[x], b[x]), difference(e[x], f[x]));
        const uchar least = std::max({faintestStep, uchar(beside - (beside / 4)), uchar(further / 4)});
        marks[x] |= step >= least ? 1 : 0;
    }
}

/// The outlines of everything in the picture. A mark lies on the pixel left of its step, or above it.
Runs outlines(const QImage& grey, const Fennimor::Cancellation& stop)
{
    constexpr int reach = 3;
    const int width = grey.width();
    std::vector<uchar> marks(width);
    std::vector<uchar> padded(width + (2 * reach));
    const uchar* at = padded.data() + reach;
    Runs runs;
    for (int y = 0; y < grey.height() && !stop.stop_requested(); ++y) {
        const auto row = [&](int offset) { return grey.constScanLine(std::clamp(y + offset, 0, grey.height() - 1)); };
        std::fill_n(padded.begin(), reach, row(0)[0]);
        std::fill_n(std::copy_n(row(0), width, padded.begin() + reach), reach, row(0)[width - 1]);
        std::ranges::fill(marks, 0);
        markSteps({at - 2, at - 1, at, at + 1, at + 2, at + 3}, marks);
        markSteps({row(-2), row(-1), row(0), row(1), row(2), row(3)}, marks);
        appendRuns(runs, y, marks);
    }
    return runs;
}

/// Its ground is the commonest brightness in a ring around the box.
Glyph glyphAt(const QImage& grey, const QRect& box)
{
    constexpr int ringWidth = 4;
    constexpr int shadesInBin = 4;
    const QRect outer = box.adjusted(-ringWidth, -ringWidth, ringWidth, ringWidth) & grey.rect();
    std::array<int, 256 / shadesInBin> counts{};
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        const uchar* row = grey.constScanLine(y);
        const bool crossesBox = y >= box.top() && y <= box.bottom();
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (crossesBox && x == box.left())
                x = box.right();
            else
                ++counts[row[x] / shadesInBin];
        }
    }
    constexpr double plainShare = 0.25;
    const auto* commonest = std::ranges::max_element(counts);
    return {box, (int(commonest - counts.begin()) * shadesInBin) + (shadesInBin / 2),
            *commonest >= plainShare * std::reduce(counts.begin(), counts.end())};
}

/// Whether a row through the outline crosses it as often as it would cross letters.
bool isLettering(const Runs& outline, const QRect& box)
{
    constexpr double fewestCrossings = 4.2;
    constexpr double crossingsPerSquare = 1.3;
    constexpr int tallestWord = 120;
    const double crossings = double(outline.size()) / box.height();
    return crossings >= std::max(fewestCrossings, crossingsPerSquare * box.width() / box.height())
           && box.height() <= tallestWord;
}

/// Whether the outline has a level stretch that no letter of its height has.
bool isRuled(const Runs& outline, const QRect& box)
{
    constexpr int shortestRule = 44;
    constexpr int longestStroke = 320;
    const int longest = std::ranges::max(outline, {}, &Run::length).length();
    return box.height() > tallestGlyph || longest >= std::clamp(box.height() * 9 / 8, shortestRule, longestStroke);
}

/// The letters that touched a frame or an underline.
std::vector<QRect> freedFromRules(Runs outline, const QRect& box)
{
    constexpr int shortestPieceOfRule = 20;
    constexpr int thickestRule = 6;
    const auto isRule = [](const Run& run) { return run.length() >= shortestPieceOfRule; };
    Runs longRules = outline;
    std::erase_if(longRules, [&](const Run& run) { return run.length() < box.width() / 3; });
    const bool isFrame = boundsOf(longRules).height() > 2 * thickestRule;
    std::erase_if(outline, isRule);

    std::vector<QRect> pieces;
    for (const Runs& runs : connected(outline)) {
        const QRect piece = boundsOf(runs);
        const bool isSide = isFrame && (piece.left() <= box.left() + 2 || piece.right() >= box.right() - 2);
        const bool isUpright = piece.width() <= thickestRule && (isFrame || box.height() > tallestGlyph);
        if ((!isSide || isLettering(runs, piece)) && !isUpright && piece.height() > 3 && piece.height() <= tallestGlyph)
            pieces.push_back(piece);
    }
    return pieces;
}

struct Shape {
    QRect box;
    bool isLettering = false;
};

/// Whether a shape is drawn around others: a letter holds nothing but its own few counters.
/// `below` are the shapes that begin no higher than it, from top to bottom.
bool isContainer(const Shape& shape, std::span<const Shape> below)
{
    constexpr int smallestContainer = 30;
    constexpr int smallestContent = 9;
    const QRect& box = shape.box;
    if (shape.isLettering || box.height() < smallestContainer)
        return false;
    const int mostCounters = 2 + (box.width() / box.height());
    int contents = 0;
    for (const Shape& other : below) {
        if (other.box.top() >= box.bottom() || contents > mostCounters)
            break;
        contents += other.box.height() >= smallestContent && box.contains(other.box, true) ? 1 : 0;
    }
    return contents > mostCounters;
}

std::vector<Shape> shapesOf(std::vector<Runs> outlines)
{
    constexpr int shortestHairline = 7;
    std::vector<Shape> shapes;
    for (Runs& outline : outlines) {
        const QRect box = boundsOf(outline);
        if (isRuled(outline, box) && !isLettering(outline, box)) {
            for (const QRect& piece : freedFromRules(std::move(outline), box))
                shapes.push_back({piece});
        } else if (box.width() >= (box.height() > 1 ? 2 : shortestHairline)) {
            shapes.push_back({box, isLettering(outline, box)});
        }
    }
    std::ranges::sort(shapes, {}, [](const Shape& shape) { return shape.box.top(); });
    return shapes;
}

} // namespace

std::vector<Glyph> findGlyphs(const QImage& grey, const Fennimor::Cancellation& stop)
{
    const std::vector<Shape> shapes = shapesOf(connected(outlines(grey, stop)));
    std::vector<Glyph> glyphs;
    for (size_t index = 0; index < shapes.size() && !stop.stop_requested(); ++index) {
        if (isContainer(shapes[index], std::span(shapes).subspan(index)))
            continue;
        // The marks on the left and at the top lie just outside the shape.
        const QRect& marks = shapes[index].box;
        const QRect box = marks.adjusted(marks.width() > 1 ? 1 : 0, marks.height() > 1 ? 1 : 0, 0, 0);
        glyphs.push_back(glyphAt(grey, box));
    }
    // Text on a picture is worth a try, but this many can only be its grain.
    constexpr int mostOnRoughGround = 5000;
    if (std::ranges::count(glyphs, false, &Glyph::isOnPlainGround) > mostOnRoughGround)
        std::erase_if(glyphs, [](const Glyph& glyph) { return !glyph.isOnPlainGround; });
    return glyphs;
}

} // namespace Dorravan

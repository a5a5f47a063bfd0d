#include "Dorravan/Text/Layout/Glyphs.h"

#include "Dorravan/Text/Layout/Runs.h"

#include <algorithm>
#include <array>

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
    const uchar faintestStep = 11;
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

int groundAround(const QImage& grey, const QRect& box)
{
    constexpr int distance = 2;
    const QRect around = box.adjusted(-distance, -distance, distance, distance) & grey.rect();
    std::array<uchar, 8> samples{};
    for (int index = 0; index < 4; ++index) {
        const int x = around.left() + ((around.width() - 1) * index / 3);
        samples[index] = grey.constScanLine(around.top())[x];
        samples[index + 4] = grey.constScanLine(around.bottom())[x];
    }
    std::ranges::nth_element(samples, samples.begin() + 4);
    return samples[4];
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
    const bool isFrame = std::ranges::any_of(
        outline, [&](const Run& run) { return run.y <= box.top() + 2 && run.length() >= box.width() / 3; });
    std::erase_if(outline, isRule);

    std::vector<QRect> pieces;
    for (const Runs& runs : connected(outline)) {
        const QRect piece = boundsOf(runs);
        const bool isSide = isFrame && (piece.left() <= box.left() + 2 || piece.right() >= box.right() - 2);
        const bool isUpright = piece.width() <= thickestRule && (isFrame || box.height() > tallestGlyph);
        if (!isSide && !isUpright && piece.height() > 3 && piece.height() <= tallestGlyph)
            pieces.push_back(piece);
    }
    return pieces;
}

/// Drops the shapes that are drawn around others: a letter holds nothing but its own few counters.
void dropContainers(std::vector<QRect>& boxes)
{
    constexpr int smallestContainer = 30;
    constexpr int smallestContent = 9;
    std::ranges::sort(boxes, {}, &QRect::top);
    std::vector<QRect> kept;
    for (auto box = boxes.begin(); box != boxes.end(); ++box) {
        const int mostCounters = 1 + (2 * box->width() + box->height()) / box->height();
        int contents = 0;
        if (box->height() >= smallestContainer) {
            for (auto other = box + 1; other != boxes.end() && other->top() < box->bottom() && contents <= mostCounters;
                 ++other)
                contents += other->height() >= smallestContent && box->contains(*other, true) ? 1 : 0;
        }
        if (contents <= mostCounters)
            kept.push_back(*box);
    }
    boxes = std::move(kept);
}

} // namespace

std::vector<Glyph> findGlyphs(const QImage& grey, const Fennimor::Cancellation& stop)
{
    std::vector<QRect> boxes;
    for (Runs& outline : connected(outlines(grey, stop))) {
        const QRect box = boundsOf(outline);
        if (isRuled(outline, box))
            std::ranges::copy(freedFromRules(std::move(outline), box), std::back_inserter(boxes));
        else if (box.width() > 1 && box.height() > 1)
            boxes.push_back(box);
    }
    dropContainers(boxes);

    std::vector<Glyph> glyphs;
    for (const QRect& box : boxes) {
        // The marks on the left and at the top lie just outside the shape.
        const QRect shape = box.adjusted(box.width() > 1 && box.left() > 0 ? 1 : 0, box.top() > 0 ? 1 : 0, 0, 0);
        glyphs.push_back({shape, groundAround(grey, shape)});
    }
    return glyphs;
}

} // namespace Dorravan

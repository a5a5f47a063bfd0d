// Gaps and colours under the pointer, and the words for them.

#include "Dorravan/Redaction.h"
#include "Fennimor/Geometry/Rounding.h"
#include "Fennimor/Pixels/EdgeFinder.h"
#include "Glimra/Common/Texts.h"
#include "Glimra/Marking/Model/MarkModel.h"
#include "Platform/Clipboard.h"

#include <QLocale>

using namespace Fennimor;
using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

/// How much a channel may differ within one area, of 255.
constexpr int gapTolerance = 12;

std::optional<QPoint> pixelAt(Point point, const Dorravan::ShotDocument& document)
{
    // At a fractional scale, the corner of a pixel can come back from points a hair short of itself.
    constexpr double slack = 1e-6;
    // At scale 1.5, pixel 7 begins at 4.666… points; multiplying back may give 6.9999999, which
    // would be cut to 6 without the slack.
    const auto truncated = [&](double value) { return saturatingRound(std::trunc(value * document.scale() + slack)); };
    const QPoint pixel(truncated(point.x), truncated(point.y));
    return document.image.valid(pixel) ? std::optional(pixel) : std::nullopt;
}

/// A region of the picture with the hiding marks burned in. A reading needs one row and one column at most, so the
/// whole picture, which can be hundreds of megabytes, is never copied for it.
std::optional<PixelBuffer> coveredPixels(const MarkModel& model, const QRect& region)
{
    const QImage& picture = model.document().image;
    std::optional<PixelBuffer> pixels = PixelBuffer::fromImage(picture, region);
    if (!pixels)
        return std::nullopt;
    // Covers are in points of the whole picture, while the buffer starts at the corner of the
    // region. For the row (0, 40, 800, 1), a box of 50 by 20 pixels at (100, 30) is cut to (100,
    // 40, 50, 1) and then moved to (100, 0, 50, 1).
    for (const Rect& cover : model.pixelCoverRects()) {
        const QRect box =
            PixelRect::covering(cover.scaled(model.document().scale())).clamped(picture.width(), picture.height());
        pixels->fill((box & region).translated(-region.topLeft()), Dorravan::Redaction::ink);
    }
    return pixels;
}

std::optional<GapReading> gapAt(Point point, const MarkModel& model)
{
    const Dorravan::ShotDocument& document = model.document();
    const std::optional<QPoint> pixel = pixelAt(point, document);
    // Truncation goes toward zero, so at scale 1 a point at -0.3 still yields pixel 0. The check
    // against the bounds turns such points away.
    if (!pixel || !model.renderer().imageBounds().contains(point))
        return std::nullopt;
    const auto row = coveredPixels(model, QRect(0, pixel->y(), document.image.width(), 1));
    const auto column = coveredPixels(model, QRect(pixel->x(), 0, 1, document.image.height()));
    if (!row || !column)
        return std::nullopt;
    // The row is one pixel high and the column one pixel wide, so the other coordinate is 0 in
    // each. Along its length each buffer begins at 0 of the picture, so the pixel's own coordinate
    // fits, and the results need no shift. The pixel is known to be inside the picture, which the
    // dereferencing relies on.
    const EdgeSpan across = *EdgeFinder::span(*row, pixel->x(), 0, gapTolerance);
    const EdgeSpan down = *EdgeFinder::span(*column, 0, pixel->y(), gapTolerance);

    const Rect area = model.cropRect();
    // Turns a pixel edge into points and stops it at the crop. The far pixel belongs to the span,
    // hence the + 1 below: at scale 2, pixels 10 to 29 reach from 5 to 15 points.
    const auto x = [&](int edge) { return std::clamp(edge / document.scale(), area.minX(), area.maxX()); };
    const auto y = [&](int edge) { return std::clamp(edge / document.scale(), area.minY(), area.maxY()); };
    return GapReading{.horizontal = {{x(across.minX), point.y}, {x(across.maxX + 1), point.y}},
                      .vertical = {{point.x, y(down.minY)}, {point.x, y(down.maxY + 1)}}};
}

/// The levels of WCAG 2.
QString contrastGrade(double ratio)
{
    // Each limit belongs to the better grade, so exactly 4.5 is AA.
    if (ratio >= 7)
        return u"AAA"_s;
    if (ratio >= 4.5)
        return u"AA"_s;
    return ratio >= 3 ? MarkModel::tr("large text only") : MarkModel::tr("too low");
}

Readout contrastReadout(const RGBAColor& reference, const RGBAColor& sample)
{
    const double ratio = RGBAColor::contrastRatio(reference, sample);
    // The grade is taken from the unrounded ratio: 6.96 is shown as 7.0:1 and graded AA.
    return {QLocale().toString(ratio, 'f', 1) + u":1"_s, contrastGrade(ratio),
            leftToRight(reference.hexString() + u" / "_s + sample.hexString())};
}

} // namespace

void MarkModel::setPointer(std::optional<Point> pointer)
{
    assign(pointer_, pointer, &MarkModel::pointerChanged);
}

void MarkModel::updateGap(std::optional<Point> point)
{
    // With another tool or without a point the reading is cleared, and no pixels are read.
    assign(gap_, point && tool_ == Tool::measure ? gapAt(*point, *this) : std::nullopt, &MarkModel::gapChanged);
}

void MarkModel::updateSample(std::optional<Point> point)
{
    // The sample has no signal of its own; its listeners learn of it through the readout.
    assign(sample_, point && tool_ == Tool::color ? colorAt(*point) : std::nullopt, &MarkModel::readoutChanged);
}

std::optional<RGBAColor> MarkModel::colorAt(Point point) const
{
    const std::optional<QPoint> pixel = pixelAt(point, document_);
    // The region is the single pixel, which is therefore at (0, 0) of the buffer.
    const auto pixels = pixel ? coveredPixels(*this, QRect(*pixel, QSize(1, 1))) : std::nullopt;
    return pixels ? std::optional(pixels->color(0, 0)) : std::nullopt;
}

void MarkModel::pickColor(Point point, bool shift)
{
    const std::optional<RGBAColor> color = colorAt(point);
    if (!color)
        return;
    if (shift) {
        // Picking the colour that is already the reference clears it.
        assign(reference_, reference_ == color ? std::nullopt : color, &MarkModel::readoutChanged);
        return;
    }
    const QString hex = color->hexString();
    // The readout calls this text copied, so it is kept only if the clipboard took it. Copying the
    // same colour again sends no signal.
    if (Platform::Clipboard::shared().setText(hex))
        assign(copiedHex_, std::optional(hex), &MarkModel::readoutChanged);
}

Readout MarkModel::readout(Size size) const
{
    const auto dimensions = [&](const QString& note) {
        return Readout{dimensionText(size.width, size.height), u"pt"_s, note};
    };
    if (tool_ == Tool::measure)
        return dimensions(tr("Click keeps the width, Shift-click the height"));
    if (tool_ != Tool::color)
        return dimensions({});

    // The first case that applies wins: the contrast if there are both colours, then the copied
    // text, the sample and at last the size.
    if (reference_ && sample_)
        return contrastReadout(*reference_, *sample_);
    const QString note = tr("Click copies, Shift-click compares");
    if (copiedHex_)
        return {*copiedHex_, tr("copied"), note};
    return sample_ ? Readout{sample_->hexString(), {}, note} : dimensions(note);
}

} // namespace Glimra

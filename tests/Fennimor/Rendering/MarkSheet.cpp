/*
 * Builds the sample document and the picture beneath it that several rendering tests share.
 * `Table` lays the marks out on a grid in the order they are added, and `state` fills it group by
 * group. `renderer` supplies the matching background and the overlay picture, tied to the image
 * mark by `overlayID`. Tests pick marks by index or by the first of a kind, so the order of
 * additions matters.
 */
#include "MarkSheet.h"

#include "Fennimor/Rendering/TextLayout.h"

#include <QPainter>

#include <map>

using namespace Qt::StringLiterals;

namespace Fennimor::MarkSheet {
namespace {

constexpr QUuid overlayID(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
constexpr int columns = 6;

/// Puts each mark in the next cell of a table.
struct Table {
    DocumentState state;

    Annotation& add(AnnotationKind kind, const std::optional<AnnotationStyle>& style = {})
    {
        const auto [row, column] = std::div(int(state.annotations.size()), columns);
        // The corners fall on fractions of a pixel, so edges have to be antialiased. The mark at
        // index 8, in row 1 and column 2, starts at 14.3 + 236 = 250.3 and 16.6 + 82 = 98.6.
        const Point corner(14.3 + 118 * column, 16.6 + 82 * row);
        // Use the returned reference before the next addition, because a growing list may move its
        // elements.
        return state.annotations.emplace_back(kind, corner, corner + Point(92, 54), style);
    }

    void addText(const QString& text, const AnnotationStyle& style) { add(AnnotationKind::text, style).text = text; }
};

// The repainting tests use indices 0, 3 and 4 from this group; a mark inserted before them changes
// what those tests edit.
void addLines(Table& table)
{
    using enum AnnotationKind;
    table.add(arrow);
    table.add(arrow, {{.color = RGBAColor::palette[4].withAlpha(0.5), .lineWidth = 8, .arrowHeads = ArrowHeads::both}});
    Annotation& bent = table.add(arrow, {{.arrowHeads = ArrowHeads::both}});
    // Well off the straight line, which is about 35 points down at this distance, so the arrow
    // visibly curves.
    bent.bend = bent.start + Point(60, 10);
    table.add(line, {{.lineWidth = 1, .shadow = false}});
    table.add(line, {{.dashed = true}});
    Annotation& scribble = table.add(pen);
    // The angle reaches about 22 radians, three and a half turns, while the centre drifts by one
    // point a step. The stroke therefore crosses itself.
    for (int step = 0; step < 90; ++step)
        scribble.points.push_back(scribble.start
                                  + Point(step + 12 * std::cos(step / 4.0), 27 + 24 * std::sin(step / 4.0)));
}

void addShapes(Table& table)
{
    for (const AnnotationKind kind : {AnnotationKind::rectangle, AnnotationKind::ellipse}) {
        for (const bool dashed : {false, true}) {
            for (const FillMode fill : allCases<FillMode>())
                table.add(kind, {{.color = RGBAColor::palette[dashed ? 3 : 0], .fill = fill, .dashed = dashed}});
        }
    }
}

void addTexts(Table& table)
{
    table.addText(u"Plain\nlines"_s, {.textStyle = TextStyle::plain});
    table.addText(u"Outline"_s, {.fontSize = 24.5, .textStyle = TextStyle::outline});
    table.addText(u"Pill 😀👍🏽"_s, {});
    table.addText(u"שלום עולם!\nمرحبا 12"_s, {.color = RGBAColor::palette[2], .fontSize = 15.25});
    table.add(AnnotationKind::counter).number = 7;
    Annotation& badge = table.add(AnnotationKind::counter);
    // Start and end coincide here, unlike in the counter before. The centre is computed before
    // either of them is overwritten.
    badge.start = badge.end = badge.rect().center();
    badge.number = 12;
}

QImage background(double scale)
{
    // The size is in pixels, but after the scaling below everything is drawn in points, so each
    // scale shows the same scene.
    QImage picture(QSizeF(size * scale).toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    // Reaches past the lower edge, where it is clipped; what counts is that the ground is dark
    // from 372 down.
    painter.fillRect(QRectF(0, 372, size.width, size.height), QColor(0x30, 0x38, 0x48));
    const QString words = u"Sphinx of black quartz, judge my vow. "_s.repeated(4);
    for (int y = 300; y < size.height; y += 18)
        TextLayout::drawCentered(words, TextLayout::font(12, 0), RGBAColor::opaque(0x808890), Point(size.width / 2, y),
                                 painter);
    painter.end();
    return picture;
}

} // namespace

DocumentState state()
{
    using enum AnnotationKind;
    Table table;
    addLines(table);
    addShapes(table);
    addTexts(table);
    for (const AnnotationKind kind : {highlighter, measure, pixelate, erase})
        table.add(kind);
    table.add(blur).style.blurRadius = 3;
    Annotation& lens = table.add(magnifier);
    // Widens the lens from 92 to 132 points, so it is no longer close to a square.
    lens.start.x -= 40;
    table.add(image).imageID = overlayID;
    table.add(spotlight);
    table.add(spotlight).style.spotlightShape = SpotlightShape::ellipse;
    table.state.spotlightOpacity = 0.1;
    return table.state;
}

DocumentRenderer renderer(double scale)
{
    // Each scale is painted once per process. The renderer itself is new on every call, which the
    // tests rely on when they need one that has drawn nothing yet.
    static std::map<double, QImage> pictures;
    if (!pictures.contains(scale))
        pictures[scale] = background(scale);
    DocumentRenderer renderer(pictures[scale], scale);
    // One corner differs in colour, so a flipped or turned overlay would show.
    QImage overlay(2, 2, QImage::Format_RGB32);
    overlay.fill(Qt::cyan);
    overlay.setPixelColor(0, 0, Qt::magenta);
    renderer.overlayImages.insert(overlayID, overlay);
    return renderer;
}

} // namespace Fennimor::MarkSheet

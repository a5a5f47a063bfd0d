/*
 * Renders small pictures of known colours and probes single pixels, sizes or whole images of the
 * result. Most pictures are 200 by 200 pixels, either plain or split into black and white, so that
 * the expected value at a point can be worked out by hand. The later tests combine effects,
 * lenses, crops and backdrops, and the last one feeds extreme numbers through the marks of
 * `MarkSheet`.
 */
#include "../Printing.h"
#include "Fennimor/Pixels/PixelBuffer.h"
#include "MarkSheet.h"

#include <QPainter>

namespace Fennimor {
namespace {

using enum AnnotationKind;

constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb black = 0xFF000000;
constexpr QRgb red = 0xFFFF3B30;

QImage filled(QRgb color, QSize size = {200, 200})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

/// Black up to the column, white from there on.
QImage halves(int column)
{
    QImage image = filled(white);
    // The painter is a temporary and ends with this statement, before the image is returned.
    QPainter(&image).fillRect(0, 0, column, image.height(), Qt::black);
    return image;
}

MATCHER_P(IsColor, expected, "")
{
    *result_listener << std::hex << arg;
    // Allows a difference of 2, for the rounding that blending brings with it.
    return PixelBuffer::matches(arg, expected, 2);
}

TEST(DocumentRenderer, KeepsThePicturesOwnPixelsAndCopiesNoneWithoutNeed)
{
    const DocumentRenderer renderer = MarkSheet::renderer(1.75);
    // Compares addresses, not pixels: with nothing to draw, the result has to share the memory of
    // the base picture.
    EXPECT_EQ(renderer.render({}).constBits(), renderer.baseImage().constBits());

    const QRect pixels(33, 517, 401, 99);
    // The crop is given in points, so pixel 33 becomes 18.857… and has to come back as exactly 33.
    // Any resampling or shift by a fraction would break the equality.
    EXPECT_TRUE(renderer.render({.crop = Rect(pixels).scaled(1 / 1.75)}) == renderer.baseImage().copy(pixels));

    // Row 39,000 lies beyond 32,767, the largest 16-bit coordinate. Scaled to four columns, the
    // left two are black, so a white pixel there can come from the cover alone.
    const QImage tall = halves(100).scaled(4, 40'000);
    const QImage marked = DocumentRenderer(tall, 1).render({{Annotation(erase, {0, 39'000}, Point(1, 39'001))}});
    EXPECT_EQ(marked.pixel(0, 39'000), white);
    EXPECT_EQ(marked.pixel(0, 39'999), black);
}

TEST(DocumentRenderer, SizesTheOutputAndReducesByAveraging)
{
    QImage stripes = filled(white);
    for (int x = 0; x < stripes.width(); x += 2)
        QPainter(&stripes).fillRect(x, 0, 1, stripes.height(), Qt::black);
    const DocumentRenderer renderer(stripes, 2);
    // The picture is 200 pixels wide, and 200 × 1.5 = 300. A negative scale is raised to a small
    // positive one instead of giving an empty picture.
    EXPECT_EQ(renderer.render({.outputScale = 1.5}).size(), QSize(300, 300));
    EXPECT_EQ(renderer.render({.outputScale = -3}).size(), QSize(2, 2));
    // 0.6 points are 1.2 pixels here; at half size that is less than one pixel, yet one remains.
    EXPECT_EQ(renderer.render({.crop = Rect(0, 0, 0.6, 0.6)}, 0.5).size(), QSize(1, 1));
    // Picking single columns of the stripes would give pure black or white; middle grey needs an
    // average over both.
    EXPECT_THAT(renderer.render({}, 0.2).pixel(7, 7), IsColor(0xFF808080));
    // 200 × 1000 pixels a side is too large, and the result is a null image.
    EXPECT_TRUE(renderer.render({.outputScale = 1000}).isNull());
}

TEST(DocumentRenderer, PaintsEachMarkInItsColours)
{
    struct Case {
        const char* name;
        AnnotationKind kind;
        AnnotationStyle style;
        // Read against a mark that spans 50 to 150 in both directions, so its centre is at 100,
        // 100.
        QPoint at;
        QRgb expected;
    };
    // Filled translucently, its alpha of 0.5 is halved again: red and green fall from 128 to 128 ×
    // 0.75 = 96, or 60 in hex, and blue rises to 96 + 64 = 160, or A0. The highlighter multiplies
    // instead, so blue stays at 80 while red and green darken.
    const RGBAColor faintBlue{0, 0, 1, 0.5};
    // The translucent arrow must be blended as one shape. Blended once, red goes from 128 to 64,
    // or 40 in hex; if fill and edge were laid over each other separately, it would drop to 32
    // where they overlap.
    const std::vector<Case> cases{
        {"outline", rectangle, {}, {100, 50}, red},
        {"hollow", rectangle, {}, {100, 100}, 0xFF808080},
        {"rounded corner", rectangle, {.cornerRadius = 500, .shadow = false}, {52, 52}, 0xFF808080},
        {"gap after the first dash",
         rectangle,
         {.cornerRadius = 0, .dashed = true, .shadow = false},
         {63, 50},
         0xFF808080},
        {"solid has no outline", rectangle, {.fill = FillMode::solid, .shadow = false}, {100, 49}, 0xFF808080},
        {"shadow falls down", rectangle, {.fill = FillMode::solid}, {100, 151}, 0xFF6A6A6A},
        {"and hardly up", rectangle, {.fill = FillMode::solid}, {100, 46}, 0xFF808080},
        {"translucent", ellipse, {.color = faintBlue, .fill = FillMode::translucent}, {100, 100}, 0xFF6060A0},
        {"multiplied, no shadow", highlighter, {.color = faintBlue}, {100, 100}, 0xFF464680},
        {"head", arrow, {}, {143, 143}, red},
        {"where fill and edge overlap",
         arrow,
         {.color = faintBlue, .lineWidth = 20, .shadow = false},
         {126, 129},
         0xFF4040C0},
        {"tail", counter, {}, {140, 140}, red},
        {"tick", measure, {}, {55, 44}, red},
        {"cover", erase, {}, {100, 100}, white},
        {"in the spot", spotlight, {}, {60, 60}, 0xFF808080},
        {"beside the spot", spotlight, {.spotlightShape = SpotlightShape::ellipse}, {55, 55}, 0xFF333333},
        {"no picture", image, {}, {100, 100}, 0xFF808080},
    };
    // The ground is middle grey so that both lightening and darkening show.
    const DocumentRenderer renderer(filled(0xFF808080), 1);
    for (const Case& each : cases) {
        const Annotation mark(each.kind, {50, 50}, Point(150, 150), each.style);
        EXPECT_THAT(renderer.render({{mark}}).pixel(each.at), IsColor(each.expected)) << each.name;
    }
}

TEST(DocumentRenderer, EffectsFilterTheUnmarkedPictureAndLieUnderTheMarks)
{
    const DocumentRenderer renderer(halves(105), 1);
    // The line comes first in the list but still shows at 100, 20, so the cover and the effects
    // lie below it. The cover turns the upper half white, yet the pixelated area shows black at
    // column 99, because effects read the picture without its marks.
    const QImage image = renderer.render({{
        Annotation(line, {0, 20}, Point(200, 20)),
        Annotation(erase, {0, 0}, Point(200, 100)),
        Annotation(pixelate, {0, 0}, Point(200, 50)),
        Annotation(blur, {0, 50}, Point(200, 200)),
    }});
    EXPECT_EQ(image.pixel(100, 20), red);
    EXPECT_EQ(image.pixel(99, 40), black);
    // The block spans columns 100 to 109, five black and five white, so its mean is 127.5.
    EXPECT_THAT(image.pixel(100, 40), IsColor(0xFF808080));
    EXPECT_EQ(image.pixel(109, 40), image.pixel(100, 40));
    // One sigma from the edge a Gaussian has reached 84 %; the picture's border stays as it is.
    EXPECT_NEAR(qRed(image.pixel(115, 70)), 0.85 * 255, 5);
    // Pixels from beyond the border must not darken the blurred corner.
    EXPECT_EQ(image.pixel(199, 199), white);
}

TEST(DocumentRenderer, ALensShowsEffectsButNothingThatWasCroppedAway)
{
    const DocumentRenderer renderer(halves(100), 1);
    Annotation cover(erase, {110, 100}, Point(112, 102));
    cover.fillColor = RGBAColor::palette[0];
    // Centred on 110, 100 and enlarging twice. The edge between black and white, 10 pixels left of
    // the centre, therefore appears 20 left of it, between columns 89 and 90.
    const Annotation lens(magnifier, {70, 60}, Point(150, 140));
    const QImage whole = renderer.render({{cover, lens}});
    EXPECT_EQ(whole.pixel(89, 100), black);
    EXPECT_EQ(whole.pixel(90, 100), white);
    // This point lies outside the cover itself, but the lens shows there what is at about 111.75,
    // 101.75, which is inside it.
    EXPECT_EQ(whole.pixel(113, 103), red);

    // The lens lies mostly over what was cropped away, and would pull that into view, effects included.
    const Annotation outside(magnifier, {40, 50}, Point(140, 150));
    Annotation coverOutside(erase, {95, 95}, Point(99, 105));
    coverOutside.fillColor = RGBAColor::palette[0];
    EXPECT_EQ(renderer.render({{outside}}).pixel(105, 100), black);
    EXPECT_EQ(renderer.render({{coverOutside, outside}}).pixel(105, 100), red);
    const DocumentState cropped{.annotations = {coverOutside, outside}, .crop = Rect(100, 0, 100, 200)};
    // Pixel 5 of the crop is column 105 of the picture. The lens would fetch column 97, which the
    // crop removed, so the white beneath stays.
    EXPECT_EQ(renderer.render(cropped).pixel(5, 100), white);
    // Enlarging blends neighbouring pixels, and the black column 99 just outside the crop must not
    // bleed into the first one.
    EXPECT_EQ(renderer.render({.crop = Rect(100, 0, 100, 200), .outputScale = 3}).pixel(0, 100), white);
}

TEST(DocumentRenderer, SetsThePictureOnItsBackdrop)
{
    const DocumentRenderer renderer(filled(white), 1);
    // The line ends where the picture begins, so what shows of it lies in the padding.
    DocumentState state{.annotations = {Annotation(line, {-40, 100}, Point(0, 100))}};
    state.backdrop = Backdrop{.padding = 60, .cornerRadius = 30};
    QImage image = renderer.render(state);
    // 200 pixels plus 60 on either side.
    EXPECT_EQ(image.size(), QSize(320, 320));
    // Two pixels inside the corner of the picture, but about 40 from the centre of its rounding,
    // whose radius is 30. With neither a background nor a shadow, nothing is painted there.
    EXPECT_EQ(image.pixel(62, 62), 0U);
    EXPECT_EQ(image.pixel(160, 60), white);
    EXPECT_EQ(image.pixel(30, 160), red);

    state.backdrop->shadow = 1;
    // 14 pixels below the lower edge of the picture, which ends at 260.
    EXPECT_NEAR(qAlpha(renderer.render(state).pixel(160, 274)), 63, 3);

    state.backdrop = Backdrop{GradientPreset{.colors = {RGBAColor::black, RGBAColor::white}, .angle = 45}, 60};
    image = renderer.render(state);
    EXPECT_THAT(image.pixel(0, 0), IsColor(black));
    // At 45 degrees the gradient runs from the top left to the bottom right, and the other two
    // corners lie halfway.
    EXPECT_THAT(image.pixel(319, 0), IsColor(0xFF808080));
    EXPECT_THAT(image.pixel(319, 319), IsColor(white));
}

TEST(DocumentRenderer, OptionsHideAMarkButNeverACover)
{
    const DocumentRenderer renderer(filled(black), 1);
    const Annotation cover(erase, {0, 0}, Point(10, 10));
    const Annotation stroke(line, {0, 20}, Point(200, 20));
    // The crop and the backdrop would move everything if they applied; with `showsFullImage` the
    // points below are plain picture coordinates.
    const DocumentState state{{cover, stroke}, Rect(100, 100, 50, 50), Backdrop{.padding = 10}};
    for (const QUuid& hidden : {cover.id, stroke.id}) {
        // Blue occurs nowhere in the document, so a pixel that was not painted would stand out.
        QImage image = filled(0xFF0000FF);
        QPainter painter(&image);
        renderer.draw(state, painter, {.hiddenAnnotationID = hidden, .showsFullImage = true});
        // The caller's painter must come back with the transform it had.
        EXPECT_TRUE(painter.transform().isIdentity());
        EXPECT_EQ(image.pixel(5, 5), white);
        EXPECT_EQ(image.pixel(5, 20), hidden == stroke.id ? black : red);
        EXPECT_EQ(image.pixel(199, 199), black);
    }
}

TEST(DocumentRenderer, LabelsLengths)
{
    EXPECT_EQ(DocumentRenderer({}, 1).measurementLabel(99.5), u"100 px"_s);
    // The length is held at the largest 64-bit integer instead of overflowing.
    EXPECT_EQ(DocumentRenderer({}, 2).measurementLabel(1e300), u"9223372036854775807 pt"_s);
}

TEST(DocumentRenderer, AbsurdNumbersGiveAHarmlessPictureOrNone)
{
    using Spoiler = std::function<void(Annotation&, double)>;
    // Each one spoils a mark in its own way: a far end, a huge extent with a far bend, or extreme
    // style values.
    const std::vector<Spoiler> spoilers{
        [](Annotation& mark, double value) { mark.end = {value, value}; },
        [](Annotation& mark, double value) {
            mark.start = {-value, 20};
            mark.end = {value, 90};
            mark.bend = mark.points.emplace_back(value, -value);
            mark.style.lineWidth = 0.01;
        },
        [](Annotation& mark, double value) {
            AnnotationStyle& style = mark.style;
            style.lineWidth = style.cornerRadius = style.fontSize = style.color.red = style.color.alpha = value;
            style.pixelSize = style.blurRadius = style.magnification = value;
        },
    };
    DocumentRenderer renderer(halves(100), 2);
    // Without these the image mark would find no picture and draw nothing.
    renderer.overlayImages = MarkSheet::renderer(1).overlayImages;
    // 1.7e308 is close to the largest double, about 1.8e308, so a width from -value to value
    // overflows to infinity. 3e9 is finite but does not fit a 32-bit int.
    for (const double value : {0.0, 1e-300, -7.0, 3e9, 1.7e308, -1.7e308}) {
        for (const Spoiler& spoil : spoilers) {
            DocumentState state = MarkSheet::state();
            state.spotlightOpacity = value;
            for (Annotation& mark : state.annotations) {
                // The sheet is larger than this picture of 100 by 100 points, so each mark is
                // first moved to a place where it would show.
                mark.translate(Point(10, 10) - mark.start);
                spoil(mark, value);
                // Has to return for any value; the answer itself does not matter here.
                mark.hitTest(mark.bounds().center(), 5);
            }
            EXPECT_EQ(renderer.render(state).size(), QSize(200, 200)) << value;
        }
        const GradientPreset gradient{.colors = {RGBAColor::black}, .angle = value};
        // Here the picture may be null, with a width of 0. The limit of 240 is the 200 pixels plus
        // a padding of 10 points, or 20 pixels, on either side.
        for (const DocumentState& state : std::vector<DocumentState>{
                 {.crop = Rect(value, value, value, -value)},
                 {.backdrop = Backdrop{gradient, value, value, value, BackdropAspect::square}},
                 {.backdrop = Backdrop{gradient, 10, value, value}},
                 {.outputScale = value},
             })
            EXPECT_LE(renderer.render(state).width(), 240) << value;
    }
}

} // namespace
} // namespace Fennimor

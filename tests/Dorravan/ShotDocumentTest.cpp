/*
 * Checks how a shot turns into pixels: sealing burns hiding marks into the picture, extracting
 * cuts it to the crop, and flattening draws what remains. Marks and crop are given in points, and
 * the document's scale turns them into pixels, so many cases check how fractions round. The last
 * test compares all written bytes of shots that differ only in what is hidden or cropped away.
 */
#include "Dorravan/ShotDocument.h"

#include "Dorravan/History/HistoryStore.h"
#include "Dorravan/Pictures/PictureFile.h"
#include "Dorravan/Redaction.h"
#include "Fennimor/UuidText.h"
#include "Support/Samples.h"

#include <QColorSpace>
#include <QPainter>
#include <QTemporaryDir>

namespace Dorravan {
namespace {

using namespace Fennimor;
using enum AnnotationKind;
using Testing::noise;

// A literal of its own, so that a change to the colour that is burned in shows up here.
constexpr QRgb ink = 0xFF1C1D20;

QImage withBox(QImage image, const QRect& box, QRgb color)
{
    // QColor drops the alpha of a QRgb, so the box is opaque whatever is passed.
    QPainter(&image).fillRect(box, QColor(color));
    return image;
}

/// Every byte that leaves the program for a shot: as a file of each format, and into the history.
QByteArrayList everythingWritten(const ShotDocument& shot)
{
    QByteArrayList written;
    for (const PictureFile::Format format : PictureFile::allFormats)
        written << *PictureFile::encode(*shot.flattened(), shot.scale(), format);
    const QTemporaryDir directory;
    EXPECT_TRUE(HistoryStore(directory.path()).save(shot, {}, 1));
    // The item passed to save is a default one, so its folder bears the text of the null id.
    const QDir folder(directory.filePath(uuidText({})));
    for (const QString& name : Testing::entriesOf(folder.path()))
        written << Testing::contentsOf(folder.filePath(name));
    // Callers compare two such lists, and two lists that both lack a file would still be equal.
    // The fixed count rules that out.
    EXPECT_EQ(written.size(), 6);
    return written;
}

TEST(ShotDocument, ItsSizeIsInPoints)
{
    EXPECT_EQ(ShotDocument(noise({288, 180}), 2).size(), Size(144, 90));
    // The size is that of the crop even where the crop reaches beyond the 144 by 90 points of the
    // picture.
    EXPECT_EQ(ShotDocument(noise({288, 180}), 2, {.crop = Rect(10, 20, 300, 200)}).size(), Size(300, 200));
    // A scale that is too small, negative or not a number becomes 0.01, so later divisions by it
    // stay finite.
    for (const double scale : {0.005, -2.0, std::nan("")})
        EXPECT_EQ(ShotDocument({}, scale).scale(), 0.01);
}

TEST(ShotDocument, SealingBurnsEveryPixelThatAHidingMarkTouches)
{
    const QImage picture = noise({100, 50}, 1, QImage::Format_ARGB32_Premultiplied);
    const Annotation before(arrow, {1, 1}, Point(9, 9));
    const Annotation after(rectangle, {1, 1}, Point(9, 9));
    const ShotDocument open(
        picture, 2,
        {.annotations = {before, Annotation(blur, {10.2, 10.2}, Point(20.6, 5)), after,
                         Annotation(pixelate, {45, 20}, Point(1e300, 1e300)), Redaction::mark({-30, -30, 10, 10})}});

    const ShotDocument sealed = *open.sealed();
    // At scale 2 the blur spans x 20.4 to 41.2 and y 10 to 20.4, which widens to whole pixels as
    // 22 by 11 at (20, 10), although its second corner lies above its first. The endless pixelate
    // is clipped to the last 10 by 10 pixels, and the mark at negative coordinates touches none.
    EXPECT_TRUE(sealed.image == withBox(withBox(picture, {20, 10, 22, 11}, ink), {90, 40, 10, 10}, ink));
    EXPECT_THAT(sealed.state.annotations, testing::ElementsAre(before, after));
    EXPECT_FALSE(sealed.hasOpenRedactions());
    EXPECT_TRUE(open.hasOpenRedactions());
    // Compared with fresh noise and not with picture, which shares its pixels with open.image and
    // would change along with it.
    EXPECT_TRUE(open.image == noise({100, 50}, 1, QImage::Format_ARGB32_Premultiplied));
}

TEST(ShotDocument, InkLooksTheSameInAnyColourSpace)
{
    const std::array box{QRect(0, 0, 2, 2)};
    // Gray pixels cannot hold the slight tint of the ink, so an exact match requires the result to
    // be in a colour format.
    EXPECT_EQ(Redaction::burn(noise({4, 4}, 1, QImage::Format_Grayscale8), box)->pixel(1, 1), ink);

    QImage linear = noise({4, 4});
    linear.setColorSpace(QColorSpace::SRgbLinear);
    const QImage burned = *Redaction::burn(linear, box);
    EXPECT_EQ(burned.colorSpace(), linear.colorSpace());
    // In linear light, 8 bits are coarse for dark colours: green 29 becomes about 3 of 255 and
    // comes back as 28, hence the tolerance.
    EXPECT_NEAR(qGreen(burned.convertedToColorSpace(QColorSpace::SRgb).pixel(1, 1)), qGreen(ink), 3);
}

TEST(ShotDocument, OnlyWhatNeedsDrawingIsDrawn)
{
    ShotDocument shot(noise({60, 40}), 2, {.crop = Rect(0, 0, 30, 20), .outputScale = 2});
    // The crop of 30 by 20 points is the whole 60 by 40 pixels, so the same memory must come back.
    // An equal copy would not do.
    EXPECT_EQ(shot.extracted()->flattened()->constBits(), shot.image.constBits());
    EXPECT_EQ(shot.flattened()->size(), QSize(120, 80));

    shot.state.crop.reset();
    shot.state.annotations = {Redaction::mark({0, 0, 5, 5})};
    EXPECT_TRUE(*shot.flattened() == withBox(shot.image, {0, 0, 10, 10}, ink));
}

TEST(ShotDocument, ExtractingMovesTheMarksAndDropsThoseOutside)
{
    const ShotDocument whole(
        noise({500, 400}), 2,
        {.annotations = {Annotation(rectangle, {0, 0}, Point(40, 40)), Annotation(arrow, {150, 100}, Point(160, 110)),
                         Annotation(pen, {150, 100})},
         .crop = Rect(100, 50, 200, 100)});
    const ShotDocument cut = *whole.extracted();
    // The crop is 400 by 200 pixels at (200, 100), but the picture ends at column 500, so only 300
    // columns remain.
    EXPECT_TRUE(cut.image == whole.image.copy(200, 100, 300, 200));
    // Delivered straight from the capture's memory.
    EXPECT_EQ(cut.image.constBits(), whole.image.constScanLine(100) + 200 * sizeof(QRgb));
    EXPECT_EQ(cut.state.crop, std::nullopt);
    ASSERT_EQ(cut.state.annotations.size(), 1);
    // The arrow moves by the crop's origin, from (150, 100) to (50, 50). The rectangle lies
    // outside the crop, and the pen mark, which has only its starting point, goes as well.
    EXPECT_EQ(cut.state.annotations.front().rect(), Rect(50, 50, 10, 10));
}

TEST(ShotDocument, ACropOnPixelEdgesGainsNoRowAtAnyScale)
{
    const QImage picture = noise({80, 80});
    for (const double scale : {1.1, 1.25, 1.5, 1.75}) {
        for (int start = 0; start < 40; ++start) {
            const QRect pixels(start, start, 31, 29);
            // Dividing by the scale and multiplying again can land a hair beside the whole number.
            // Plain rounding outwards would then add a row or column of neighbouring pixels.
            const ShotDocument shot(picture, scale, {.crop = Rect(pixels).scaled(1 / scale)});
            EXPECT_TRUE(shot.extracted()->image == picture.copy(pixels)) << start << " at scale " << scale;
        }
    }
}

TEST(ShotDocument, NoPixelsAreAFailure)
{
    // In turn: beyond the picture, without width, so far away that an integer would overflow, and
    // null.
    for (const Rect& crop : {Rect(50, 0, 10, 10), Rect(5, 5, 0, 10), Rect(-1e300, 0, 1, 1), Rect::null()})
        EXPECT_EQ(ShotDocument(noise({20, 20}), 1, {.crop = crop}).extracted().error().code, ShotError::emptyPicture);
    EXPECT_EQ(ShotDocument().flattened().error().code, ShotError::emptyPicture);
}

TEST(ShotDocument, NothingHiddenOrCroppedAwayLeavesTheProgram)
{
    const Rect secret(20.3, 15.6, 17.5, 9.9);
    const Rect crop(7.4, 5.2, 60.3, 40.5);
    // The magnifier spans the secret and starts outside the crop, so it would show either one if
    // it drew from the untouched picture.
    const DocumentState state{.annotations = {Annotation(blur, secret.topLeft(), secret.bottomRight()),
                                              Annotation(magnifier, {5, 3}, Point(45, 40))},
                              .crop = crop};
    for (const double scale : {1.0, 1.5, 2.0}) {
        const auto pixels = [scale](const Rect& rect) { return QRectF(rect.scaled(scale)).toAlignedRect(); };
        const ShotDocument shot(noise({160, 120}), scale, state);
        // Differs from shot only in the pixels that the blur touches, rounded outwards: at scale 1
        // these are columns 20 to 37 and rows 15 to 25.
        const ShotDocument otherSecret(withBox(shot.image, pixels(secret), 0xFFFF0000), scale, state);
        EXPECT_TRUE(everythingWritten(otherSecret) == everythingWritten(shot)) << scale;

        ShotDocument otherSurroundings(noise({160, 120}, 2), scale, state);
        // Here all pixels outside the crop differ, and so does the secret within it. Both
        // rectangles are equal, so the copy is not scaled.
        QPainter(&otherSurroundings.image).drawImage(pixels(crop), otherSecret.image, pixels(crop));
        EXPECT_TRUE(everythingWritten(*otherSurroundings.extracted()) == everythingWritten(*shot.extracted())) << scale;
    }
}

} // namespace
} // namespace Dorravan

/*
 * Encodes pictures to PNG, JPEG and HEIC, decodes them again and compares pixels, scale,
 * transparency and colour space. External programs read the written files as independent judges,
 * and files written by Qt stand in for those of other programs. The later cases concern damaged
 * input, pictures that are too large to hold and are read reduced, and thumbnails. Noise makes up
 * many of the pictures, so that a misplaced pixel shows.
 */
#include "Dorravan/Pictures/PictureFile.h"

#include "Dorravan/Pictures/Pixels.h"
#include "Dorravan/Pictures/ReducedPng.h"
#include "Support/Samples.h"
#include "tests/support/LargePicture.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/Warnings.h"

#include <QBuffer>
#include <QColorSpace>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

namespace Dorravan {
namespace {

using namespace PictureFile;
using Testing::noise;

/// Of odd size: blue on the left, clear on the right.
QImage halfClear()
{
    QImage image(101, 67, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(0, 0, 50, 67, QColor(30, 90, 200));
    return image;
}

// The image is taken by value because its resolution is changed before saving. Qt counts dots per
// metre, so 72 dots per inch become 2835.
QByteArray writtenByQt(QImage image, const char* format, double dotsPerInch)
{
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

// Matches when no channel, alpha included, is more than 4 away, which leaves room for the rounding
// of lossy formats.
MATCHER_P(IsCloseTo, color, "")
{
    constexpr int tolerance = 4;
    *result_listener << arg.name(QColor::HexArgb).toStdString();
    return std::max({qAbs(arg.red() - color.red()), qAbs(arg.green() - color.green()), qAbs(arg.blue() - color.blue()),
                     qAbs(arg.alpha() - color.alpha())})
           <= tolerance;
}

QByteArray outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits without a time limit. A program that cannot be started fails here as well, so a
    // missing tool is not mistaken for one with nothing to say.
    EXPECT_TRUE(process.waitForFinished(-1) && process.exitCode() == 0) << qPrintable(program);
    return process.readAllStandardOutput();
}

TEST(PictureFile, FormatsHaveTheirStoredNames)
{
    EXPECT_EQ(formatFromRawValue(u"jpeg"), Format::jpeg);
    // The stored name differs from the file extension: jpeg is the raw value, while jpg is only
    // what files end in.
    EXPECT_EQ(formatFromRawValue(u"jpg"), std::nullopt);
    EXPECT_EQ(fileExtension(Format::jpeg), u"jpg"_s);
    EXPECT_EQ(type(Format::heic), u"image/heic"_s);
}

TEST(PictureFile, PngKeepsEveryPixel)
{
    // The larger ones go through the compressor's buffers many times, or have rows that exceed them.
    for (const QSize size : {QSize(1, 1), QSize(3, 500), QSize(701, 403), QSize(90'000, 2)}) {
        for (const auto format :
             {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_Grayscale8}) {
            const QImage image = noise(size, 1, format);
            const QImage decoded = decode(*encode(image, 2, Format::png)).value().image;
            // The decoder may return another pixel format than the one encoded, so both sides are
            // brought to the same one before comparing.
            EXPECT_TRUE(decoded.convertToFormat(format) == image) << size.width() << " in format " << format;
        }
    }
}

/// Noise, with a still band across its middle whose rows are all alike: what the compressor matches best.
QImage noiseWithStillBand(QSize size, QImage::Format format)
{
    QImage image = noise(size, 2, QImage::Format_ARGB32);
    // A picture of one row gets no band, since 1 / 3 is 0, and one of five rows gets a single row
    // of it.
    QPainter(&image).fillRect(QRect(0, size.height() / 3, size.width() / 2, size.height() / 3),
                              QColor(40, 120, 200, 180));
    return image.convertToFormat(format);
}

TEST(PictureFile, APngDeflatedInStripesIsOneStreamThatEveryReaderTakes)
{
    const QTemporaryDir folder;
    // One long row; fewer rows than threads; a few stripes; more stripes than threads, so that each thread deflates
    // several in turn, of odd width and height.
    for (const QSize size : {QSize(1'000'000, 1), QSize(700'001, 5), QSize(1001, 1500), QSize(3001, 1801)}) {
        for (const auto format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            const QImage image = noiseWithStillBand(size, format);
            const QByteArray file = *encode(image, 2, Format::png);
            const auto name = QString::number(size.width()) + u'x' + QString::number(size.height());
            EXPECT_TRUE(decode(file).value().image.convertToFormat(format) == image) << qPrintable(name);
            // A reduction of 1 leaves the size alone, so the row by row reader must give the very
            // pixels that the ordinary decoder gives.
            EXPECT_TRUE(ReducedPng::decode(file, 1).value().convertToFormat(format) == image) << qPrintable(name);

            const QString path = folder.filePath(name + u".png"_s);
            Testing::putFile(path, file);
            // With -q pngcheck prints only errors, so any output at all is a failure.
            EXPECT_THAT(outputOf(u"pngcheck"_s, {u"-q"_s, path}).toStdString(), testing::IsEmpty());
        }
    }
}

TEST(PictureFile, TransparencyStaysExceptInJpegWhereItIsWhite)
{
    for (const Format format : allFormats) {
        const QImage image = decode(*encode(halfClear(), 1, format)).value().image;
        ASSERT_EQ(image.size(), halfClear().size());
        // Both samples lie far from the edge at column 50, where a lossy format may blend the two
        // halves.
        EXPECT_THAT(image.pixelColor(10, 30), IsCloseTo(QColor(30, 90, 200)));
        EXPECT_THAT(image.pixelColor(90, 30),
                    IsCloseTo(format == Format::jpeg ? QColor(Qt::white) : QColor(0, 0, 0, 0)));
    }
}

TEST(PictureFile, TransparentPixelsCarryNoColour)
{
    // Without premultiplication a pixel can hold a colour under an alpha of 0. That is what the
    // tinted copy needs in order to differ from the clean one.
    const QImage clean = halfClear().convertToFormat(QImage::Format_ARGB32);
    QImage tinted = clean;
    tinted.setPixel(80, 20, qRgba(200, 10, 10, 0));
    // The files must agree byte for byte, so the colour under the clear pixel at (80, 20) may not
    // reach any of them.
    for (const Format format : allFormats)
        EXPECT_EQ(*encode(tinted, 1, format), *encode(clean, 1, format));
}

TEST(PictureFile, AWideColourSpaceIsKeptOrConverted)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor(200, 90, 60));
    // This only labels the pixels as Display P3 and leaves their values alone, so the same numbers
    // now mean another colour than in sRGB.
    image.setColorSpace(QColorSpace::DisplayP3);
    for (const Format format : {Format::png, Format::heic})
        EXPECT_EQ(decode(*encode(image, 1, format))->image.colorSpace(), image.colorSpace());
    const QColor inSRgb = image.convertedToColorSpace(QColorSpace::SRgb).pixelColor(0, 0);
    // JPEG files and thumbnails are converted to sRGB, so their pixels are compared with the
    // converted colour and not with the numbers filled in above.
    EXPECT_THAT(decode(*encode(image, 1, Format::jpeg))->image.pixelColor(9, 9), IsCloseTo(inSRgb));
    EXPECT_THAT(thumbnail(image, 16)->pixelColor(9, 9), IsCloseTo(inSRgb));
}

TEST(PictureFile, OurFilesComeBackWithExactlyTheirScale)
{
    for (const Format format : allFormats) {
        // The last scale is 72.75 dots per inch, which a whole number of dots cannot express, and
        // the comparison allows no rounding.
        for (const double scale : {0.5, 1.5, 2.0, 1.0 + 1.0 / 96})
            EXPECT_EQ(decode(*encode(halfClear(), scale, format)).value().scale, scale) << int(format);
    }
}

TEST(PictureFile, OtherFilesGetAWholeScale)
{
    for (const char* format : {"png", "jpeg"}) {
        // The scale is the resolution divided by 72, rounded to a whole number and at least 1: 100
        // gives 1.39 and so 1, 108 gives 1.5 and so 2, 180 gives 2.5 and so 3.
        for (const auto& [dots, scale] : {std::pair(36, 1), {100, 1}, {108, 2}, {144, 2}, {180, 3}, {216, 3}})
            EXPECT_EQ(decode(writtenByQt(noise({8, 8}), format, dots)).value().scale, scale) << format << dots;
    }
    QByteArray bare = writtenByQt(noise({8, 8}), "png", 300);
    constexpr int chunkSize = 21;
    // A pHYs chunk has 4 bytes of length, 4 of type, 9 of data and 4 of checksum. The search finds
    // the type, so the cut starts 4 bytes earlier. Without the chunk the 300 dots per inch are
    // gone and the scale falls back to 1.
    EXPECT_EQ(decode(bare.remove(bare.indexOf("pHYs") - 4, chunkSize)).value().scale, 1);
}

TEST(PictureFile, OtherProgramsAcceptOurFiles)
{
    const QTemporaryDir folder;
    const auto written = [&](Format format) {
        QString path = folder.filePath(u"shot."_s + fileExtension(format));
        Testing::putFile(path, *encode(halfClear(), 1.5, format));
        return path;
    };
    const QString png = written(Format::png);
    const QString jpeg = written(Format::jpeg);
    const QString heic = written(Format::heic);

    // A scale of 1.5 is 1.5 * 72 = 108 dots per inch.
    EXPECT_THAT(outputOf(u"pngcheck"_s, {u"-v"_s, png}).toStdString(), testing::HasSubstr("(108 dpi)"));
    // With -a exiftool also lists repeated tags, so the two files give three values, all of which
    // must agree. A warning would add a line and fail the comparison.
    EXPECT_EQ(outputOf(u"exiftool"_s, {u"-q"_s, u"-a"_s, u"-s3"_s, u"-XResolution"_s, u"-Warning"_s, jpeg, heic}),
              "108\n108\n108\n");
    // This overwrites the PNG written above, so pngcheck has to run before it. The size read next
    // is that of the converted HEIC.
    outputOf(u"heif-convert"_s, {heic, png});
    EXPECT_EQ(QImage(png).size(), halfClear().size());

    // The note of our scale no longer counts once the resolution has been changed.
    outputOf(u"exiftool"_s, {u"-EXIF:XResolution=216"_s, jpeg});
    EXPECT_EQ(decode(Testing::contentsOf(jpeg)).value().scale, 3);
}

TEST(PictureFile, DamagedDataIsNoPicture)
{
    const Testing::ExpectedWarnings fromTheCodecs;
    EXPECT_FALSE(decode("just some text"));
    for (const Format format : allFormats) {
        const QByteArray data = *encode(noise({64, 64}), 2, format);
        // The cuts leave nothing, little more than a PNG signature, little more than its header,
        // and then half and three quarters of the file. None may come back as a partly filled
        // picture.
        for (const qsizetype length : {qsizetype(0), qsizetype(9), qsizetype(40), data.size() / 2, data.size() * 3 / 4})
            EXPECT_FALSE(decode(data.left(length))) << int(format) << " cut to " << length;
    }
    // Lengths and offsets that point anywhere must not be followed.
    for (const Format format : {Format::png, Format::jpeg}) {
        const QByteArray data = *encode(noise({8, 8}), 2, format);
        // The result is ignored on purpose: some of these changes may still leave a readable
        // picture, and what counts is that decode returns.
        for (int offset = 0; offset < 130; ++offset)
            decode(QByteArray(data).replace(offset, 2, "\xFF\xFF"));
    }
}

TEST(PictureFile, WhatNoEncoderTakesIsAFailure)
{
    EXPECT_EQ(encode({}, 1, Format::png).error().code, ShotError::cannotEncode);
    // JPEG stores each side in 16 bits, so 70,000 rows cannot be expressed.
    EXPECT_EQ(encode(noise({1, 70'000}), 1, Format::jpeg).error().code, ShotError::cannotEncode);
}

TEST(PictureFile, OnlyPicturesLargerThanAnyShotAreReduced)
{
    struct Case {
        QSize size;
        int reduction;
    };
    // The longest scroll shots are 400 MB, whether of a narrow area or of a whole 8K display.
    for (const auto& [size, reduction] : {Case{{3333, 30000}, 1},
                                          {{7680, 13020}, 1},
                                          {{16000, 16000}, 2},
                                          {{1, 200'000'000}, 2},
                                          {{24000, 10000}, 2},
                                          {{30000, 30000}, 3}})
        EXPECT_EQ(Pixels::reductionFor(size.width(), size.height()), reduction) << size.width() << 'x' << size.height();
}

TEST(PictureFile, APictureTooLargeToHoldIsReadReduced)
{
    constexpr int side = 16000;
    const QByteArray file = Testing::largePng();

    // Created once the file is in memory, so that the growth is that of the decoding.
    const PeakMemory peak;
    const std::optional<Picture> picture = decode(file);
    ASSERT_TRUE(picture);
    const QImage& image = picture->image;
    EXPECT_EQ(image.size(), QSize(side / 2, side / 2));
    EXPECT_EQ(picture->reduction, 2);
    EXPECT_EQ(picture->scale, 1); // 144 dots per inch, at half the pixels: the same size in points.
    // Columns 3999 and 4000 stand for columns 7998 to 7999 and 8000 to 8001 of the file, so a
    // colour that runs over the middle would show in one of them.
    EXPECT_EQ(image.pixel(3999, 0), qRgb(220, 30, 30));
    EXPECT_EQ(image.pixel(4000, 7999), qRgb(255, 255, 255));
    constexpr qint64 reducedBytes = qint64(side / 2) * (side / 2) * 4;
    constexpr qint64 slack = qint64(64) << 20;
    // The reduced picture takes 256 MB and the whole one would take 1,024 MB, so the bound fails
    // if the decoder ever holds the whole.
    EXPECT_LT(peak.growth(), reducedBytes + slack) << "decoding took " << (peak.growth() >> 20) << " MB";
    EXPECT_GE(peak.growth(), 0) << "the system tells nothing of the memory held";
}

TEST(PictureFile, EachPixelOfAReductionIsTheMeanOfThoseItStandsFor)
{
    // Two by two become one; the last column and row are halves.
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(0, 0, qRgba(200, 0, 0, 255));
    image.setPixel(1, 1, qRgba(200, 0, 0, 255));
    image.setPixel(2, 0, qRgba(0, 0, 240, 255));
    image.setPixel(3, 0, qRgba(0, 0, 240, 255));
    image.setPixel(2, 1, qRgba(0, 0, 240, 255));
    image.setPixel(3, 1, qRgba(0, 0, 240, 255));
    image.setPixel(4, 2, qRgba(0, 100, 0, 128));
    const std::optional<QImage> reduced = ReducedPng::decode(writtenByQt(image, "png", 72), 2);
    ASSERT_TRUE(reduced);
    ASSERT_EQ(reduced->size(), QSize(3, 2));
    ASSERT_EQ(reduced->format(), QImage::Format_ARGB32_Premultiplied);
    // Two of the four pixels are opaque red, so alpha is 255 / 2, rounded to 128. The clear ones
    // weaken the red only through alpha, which is why the mean is taken over premultiplied values.
    EXPECT_EQ(reduced->pixel(0, 0), qPremultiply(qRgba(200, 0, 0, 128)));
    EXPECT_EQ(reduced->pixel(1, 0), qRgb(0, 0, 240));
    EXPECT_EQ(reduced->pixel(2, 0), qRgba(0, 0, 0, 0));
    // Only one pixel falls into this corner, so it is divided by 1 and not by 4: green 100 at
    // alpha 128 is 50 when premultiplied.
    EXPECT_EQ(reduced->pixel(2, 1), qRgba(0, 50, 0, 128));
    // The closing chunk takes 12 bytes, so cutting 20 also damages the end of the image data.
    EXPECT_EQ(ReducedPng::decode(writtenByQt(image, "png", 72).chopped(20), 2), std::nullopt);
}

TEST(PictureFile, HeicTakesTheSmallestSelections)
{
    // Sides of 1 and 5 are odd, and the decoded size must still be the one put in, without any
    // padding.
    for (const QSize size : {QSize(1, 1), QSize(4, 4), QSize(300, 5)})
        EXPECT_EQ(decode(*encode(noise(size), 1, Format::heic)).value().image.size(), size);
}

TEST(PictureFile, AThumbnailFitsItsSquareAndShowsTheTopOfATallPicture)
{
    // Fractions are cut off, 1000 * 440 / 3000 being 146.67, but no side falls below 1. Small
    // pictures are not enlarged, and a tall one is first cut to the square at its top, so 1 by
    // 5000 gives 1 by 1.
    const std::pair<QSize, QSize> cases[] = {{{2880, 1800}, {440, 275}},
                                             {{3000, 1000}, {440, 146}},
                                             {{200, 100}, {200, 100}},
                                             {{1, 5000}, {1, 1}},
                                             {{5000, 1}, {440, 1}}};
    for (const auto& [size, expected] : cases)
        EXPECT_EQ(thumbnail(noise(size), 440).value().size(), expected);

    QImage tall = noise({500, 1500});
    QPainter(&tall).fillRect(0, 0, 500, 500, Qt::red);
    // The last pixel of the thumbnail is still red only if the square was taken from the top 500
    // rows. One taken from the middle would show noise.
    EXPECT_THAT(thumbnail(tall, 440).value().pixelColor(439, 439), IsCloseTo(QColor(Qt::red)));
    EXPECT_FALSE(thumbnail({}, 440));
}

} // namespace
} // namespace Dorravan

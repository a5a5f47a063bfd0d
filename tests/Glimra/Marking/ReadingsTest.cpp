/*
 * Exercises what the model reads from a shot: the gap around a point, the colour at it and the
 * readout that sums them up. Places go in and come out in points, whatever the scale of the
 * picture. Tool, covers and crop decide what can be read, so the tests set them first, then update
 * or pick, then read.
 */
#include "Platform/Clipboard.h"
#include "Shots.h"

#include <QClipboard>

using namespace Glimra;

namespace {

constexpr Point onBlack(150, 100);
constexpr Point onWhite(300, 100);

} // namespace

TEST(Readings, TheGapEndsAtEdgesHidingMarksAndTheCrop)
{
    MarkModel model(blockShot(2), Tool::measure);
    model.updateGap(onBlack);
    EXPECT_EQ(model.gap(), (GapReading{{{100, 100}, {220, 100}}, {{150, 50}, {150, 130}}}));
    model.updateGap(onWhite);
    EXPECT_EQ(model.gap(), (GapReading{{{220, 100}, {400, 100}}, {{300, 0}, {300, 300}}}));

    model.hide({Rect(350.2, 90, 20, 20), Rect(290, 10, 20, 20)});
    model.add({AnnotationKind::line, {320, 0}, Point(320, 300)});
    model.setCrop({250, 0, 150, 200});
    model.updateGap(onWhite);
    // The gap ends left at the crop and right at the cover, whose 350.2 falls in pixel 700 at
    // scale 2 and so gives 350. Above, the other cover ends at 10 + 20 = 30. The plain line at x =
    // 320 does not count as an edge.
    EXPECT_EQ(model.gap(), (GapReading{{{250, 100}, {350, 100}}, {{300, 30}, {300, 200}}}));

    // The crop runs from x = 250 up to 400, which no longer belongs to it. A point outside must
    // also clear the last reading.
    for (const Point outside : {Point(400, 10), Point(10, 300), Point(-0.1, 10)}) {
        model.updateGap(outside);
        EXPECT_FALSE(model.gap());
    }
    model.setTool(Tool::arrow);
    model.updateGap(onWhite);
    model.updateSample(onWhite);
    EXPECT_FALSE(model.gap() || model.sample());
}

TEST(Readings, AHiddenColourCannotBePicked)
{
    MarkModel model(blockShot(), Tool::color);
    Fennimor::DocumentState blurred;
    blurred.annotations = {{AnnotationKind::blur, {140, 90}, Point(160, 110)}};
    model.setState(blurred);
    EXPECT_EQ(model.colorAt(onBlack)->hexString(), u"#1C1D20"_s);
    // The far edge of the blur is not covered, so the black of the block shows again at x = 160.
    EXPECT_EQ(model.colorAt({160, 100})->hexString(), u"#000000"_s);
    EXPECT_FALSE(model.colorAt({400, 100}));
}

TEST(Readings, EveryPixelIsReachedAtAFractionalScale)
{
    constexpr double scale = 1.1;
    QImage picture(256, 1, QImage::Format_RGB32);
    for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(x, 0, qRgb(x, 0, 0));
    const MarkModel model({picture, scale}, Tool::color);
    // Dividing by 1.1 and multiplying again may land a hair below x, and cutting off the fraction
    // would then read the pixel before.
    for (int x = 0; x < picture.width(); ++x)
        ASSERT_EQ(model.colorAt({x / scale, 0})->red8(), x);
}

TEST(Readings, TheChipFollowsPickingAndComparing)
{
    MarkModel model(blockShot(), Tool::arrow);
    const auto readout = [&] { return model.readout({120.5, 80.4}); };
    const QString note = u"Click copies, Shift-click compares"_s;
    EXPECT_EQ(readout(), (Readout{u"121 × 80"_s, u"pt"_s, {}}));
    model.setTool(Tool::measure);
    EXPECT_EQ(readout().note, u"Click keeps the width, Shift-click the height"_s);
    model.setTool(Tool::color);
    EXPECT_EQ(readout(), (Readout{u"121 × 80"_s, u"pt"_s, note}));

    model.updateSample(onWhite);
    Platform::Clipboard::shared().setRefusing(true);
    model.pickColor(onBlack, false);
    // After a refused copy the readout must not say "copied"; it stays with the white sample.
    EXPECT_EQ(readout(), (Readout{u"#FFFFFF"_s, {}, note}));
    Platform::Clipboard::shared().setRefusing(false);
    model.pickColor(onBlack, false);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"#000000"_s);
    EXPECT_EQ(readout(), (Readout{u"#000000"_s, u"copied"_s, note}));

    model.pickColor(onBlack, true);
    // The picked black is the reference and the sample is still white: 1.05 / 0.05 = 21. The
    // isolate characters keep the pair in this order within right-to-left text.
    EXPECT_EQ(readout(), (Readout{u"21.0:1"_s, u"AAA"_s, u"\u2066#000000 / #FFFFFF\u2069"_s}));
    // Picking the same reference again drops it.
    model.pickColor(onBlack, true);
    EXPECT_FALSE(model.reference());
}

TEST(Readings, GradesContrast)
{
    // Greys on both sides of the limits 7, 4.5 and 3 to 1 against white: 0x767676 gives about 4.54
    // and 0x777777 about 4.48.
    const std::pair<QRgb, QString> cases[] = {{0x595959, u"AAA"_s},
                                              {0x5A5A5A, u"AA"_s},
                                              {0x767676, u"AA"_s},
                                              {0x777777, u"large text only"_s},
                                              {0x949494, u"large text only"_s},
                                              {0x959595, u"too low"_s}};
    for (const auto& [grey, grade] : cases) {
        Dorravan::ShotDocument shot = blockShot();
        shot.image.setPixelColor(0, 0, grey);
        MarkModel model(shot, Tool::color);
        model.pickColor(onWhite, true);
        model.updateSample(Point());
        EXPECT_EQ(model.readout({}).unit, grade) << std::hex << grey;
    }
}

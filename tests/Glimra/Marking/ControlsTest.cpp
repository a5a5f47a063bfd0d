/*
 * Clicks the controls around a shot and reads their state back as one line of button names. The
 * strip and the panel are built on the same model, so a choice made in one has to show in the
 * other, and changes made directly on the model have to show as well. Colour and weight live in
 * shared preferences. The mode bar and the hide offer need no model: they are given their content
 * and report or display it.
 */
#include "Glimra/Common/Look.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Common/Widgets/PlainButton.h"
#include "Glimra/Marking/Controls/HideOffer.h"
#include "Glimra/Marking/Controls/ModeBar.h"
#include "Glimra/Marking/Controls/MorePanel.h"
#include "Glimra/Marking/Controls/ToolStrip.h"
#include "Platform/Appearance.h"
#include "tests/support/Contrast.h"
#include "tests/support/Testing.h"
#include "tests/support/Widgets.h"

#include <QSignalSpy>

namespace Glimra {
namespace {

using Testing::button;
using Testing::click;
using Testing::contrast;

/// The names of the buttons from left to right, and row by row; chosen ones in brackets.
QString buttonsOf(const QWidget& control)
{
    // Finds buttons whether they are visible or not, so a control can be read without being shown.
    auto buttons = control.findChildren<PlainButton*>();
    std::ranges::sort(buttons, {}, [&](const PlainButton* each) {
        const QPoint centre = each->mapTo(&control, each->rect().center());
        // Whole-number division puts centres into bands 60 pixels high: heights 20 and 50 both
        // give row 0, and 70 gives row 1. Buttons of slightly different height in one row thus
        // stay sorted from left to right.
        return std::pair(centre.y() / 60, centre.x());
    });
    QStringList names;
    for (const PlainButton* each : buttons)
        names.append(each->isOn() ? u"[%1]"_s.arg(each->text()) : each->text());
    return names.join(u", ");
}

class ControlsTest : public testing::Test {
protected:
    static QImage picture()
    {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

    // Starts with the arrow tool, which is why that button is in brackets before anything was
    // clicked.
    MarkModel model{{picture(), 1}, Tool::arrow};
};

TEST_F(ControlsTest, EachHostHasItsOwnButtons)
{
    EXPECT_EQ(buttonsOf(ToolStrip(model, ToolStrip::Host::overlay)),
              u"[Arrow], Frame, Text, Number, Hide, Measure, More, Undo, Close, Save, Copy"_s);
    EXPECT_EQ(buttonsOf(ToolStrip(model, ToolStrip::Host::editor)),
              u"Crop, [Arrow], Frame, Text, Number, Hide, Measure, More, Save, Copy"_s);
    EXPECT_EQ(buttonsOf(MorePanel(model, {})), u"Marker, Pencil, Oval, Line, Pick color, Copy text, Pin"_s);
    EXPECT_TRUE(buttonsOf(MorePanel(model, {.isWindow = true, .offersEditor = true}))
                    .endsWith(u"Pin, Open in editor, [Shadow]"));
}

TEST_F(ControlsTest, TheStripFollowsTheToolAndTheHistory)
{
    ToolStrip strip(model, ToolStrip::Host::overlay);
    MorePanel panel(model, {});
    const QSignalSpy closes(&panel, &MorePanel::closeRequested);
    const int widthWithMore = strip.width();

    // The second click on a tool that is already chosen must not switch it off, but it still asks
    // for the panel to close.
    click(panel, u"Pick color"_s);
    click(panel, u"Pick color"_s);
    EXPECT_EQ(closes.count(), 2);
    // A tool from the panel takes the place of "More" in the strip, and its longer name makes the
    // strip wider.
    EXPECT_TRUE(buttonsOf(strip).startsWith(u"Arrow, Frame, Text, Number, Hide, Measure, [Pick color], Undo"));
    EXPECT_GT(strip.width(), widthWithMore);

    click(strip, u"Frame"_s);
    click(strip, u"Frame"_s);
    // An open panel marks "More" in addition to the chosen tool, so two buttons are on at once.
    strip.setMoreIsOpen(true);
    EXPECT_TRUE(buttonsOf(strip).startsWith(u"Arrow, [Frame], Text, Number, Hide, Measure, [More], Undo"));

    EXPECT_FALSE(button(strip, u"Undo"_s)->isEnabled());
    // Hiding one area is a single step in the history, so one undo empties the marks and disables
    // the button again.
    model.hide({{1, 1, 20, 20}});
    click(strip, u"Undo"_s);
    EXPECT_TRUE(model.state().annotations.empty());
    EXPECT_FALSE(button(strip, u"Undo"_s)->isEnabled());
}

TEST_F(ControlsTest, TheStyleRowShowsThePreferencesWhoeverChangedThem)
{
    MorePanel panel(model, {.showsStyle = true});
    // The weight is changed by a click in the panel and the colour from outside it. Index 3 is
    // blue, and the former choices must lose their marks.
    click(panel, u"Thick"_s);
    model.setColorIndex(3);
    EXPECT_EQ(Prefs::shared().weight(), MarkWeight::thick);
    for (const QString& name : {u"Thick"_s, u"Blue"_s})
        EXPECT_TRUE(button(panel, name)->isChecked());
    for (const QString& name : {u"Medium"_s, u"Red"_s})
        EXPECT_FALSE(button(panel, name)->isChecked());
}

TEST_F(ControlsTest, EverySwatchHasAnEdgeThatShowsOnTheGroundOfEitherAppearance)
{
    for (const bool dark : {true, false}) {
        Platform::Appearance::shared().setDark(dark);
        MorePanel panel(model, {.showsStyle = true});
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        for (const QString& name : Prefs::paletteNames()) {
            QAbstractButton& swatch = *button(panel, name);
            const QColor ground = Look::windowBackground();
            QImage picture(swatch.size(), QImage::Format_RGB32);
            picture.fill(ground);
            // Draws the sample without the button's own background, onto the ground filled in
            // above, so the contrast is measured against that colour alone.
            swatch.render(&picture, {}, {}, QWidget::DrawChildren);
            // The sample lies 3 points inside the button, and begins with its edge.
            double strongest = 0;
            // Looks one pixel to either side of the expected edge and takes the strongest, since
            // smoothing may spread the edge over its neighbours.
            for (int x = 2; x <= 4; ++x)
                strongest = std::max(strongest, contrast(picture.pixelColor(x, picture.height() / 2), ground));
            EXPECT_GE(strongest, 3) << qPrintable(name) << (dark ? " in the dark" : " in the light");
        }
    }
}

TEST(ModeBar, AsksForAModeAndShowsOnlyTheOneItIsGiven)
{
    ModeBar bar(ShotMode::window);
    std::optional<ShotMode> picked;
    QObject::connect(&bar, &ModeBar::modePicked, [&](ShotMode mode) { picked = mode; });
    click(bar, u"same area"_s);
    EXPECT_EQ(picked, ShotMode::last);
    // The click reports the wish but "window" stays in brackets: the bar does not change its mode
    // by itself.
    EXPECT_EQ(buttonsOf(bar), u"area, [window], with scrolling, text and QR, same area, whole screen, cancel"_s);
}

TEST(HideOffer, NamesEachKindOnceAndCountsEveryFind)
{
    using enum Dorravan::SensitiveKind;
    // Three finds of two kinds: the text names each kind once, with e-mail first although a phone
    // number was found first, and the button counts all three.
    const HideOffer offer({{phone}, {email}, {phone}});
    EXPECT_THAT(Testing::labelTexts(offer), testing::ElementsAre(u"Visible: e-mail and phone"_s));
    EXPECT_EQ(buttonsOf(offer), u"Hide 3, Close"_s);
}

} // namespace
} // namespace Glimra

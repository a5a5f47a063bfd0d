/*
 * Draws widgets and single style elements into images and measures their pixels, so that the look
 * is tested by what can be seen. Each test runs twice, light and dark: SetUp() installs the look
 * and sets the appearance from the parameter before anything is drawn. The appearance is shared by
 * the whole process, so a test relies on that step and not on what ran before it.
 */
#include "Glimra/Common/Look.h"
#include "Glimra/Common/Widgets/Warning.h"
#include "Platform/Appearance.h"
#include "tests/support/Contrast.h"
#include "tests/support/Testing.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>

using Testing::contrast;

namespace Glimra {
namespace {

/// Where a picture differs from its ground by more than a little.
QRect inkOf(const QImage& picture, const QColor& ground)
{
    // Lightness runs from 0 to 255, so 12 passes over faint blending at the edges. The rectangle
    // starts out null and grows by one pixel at a time; a picture without ink gives a null one.
    constexpr int tolerance = 12;
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (std::abs(picture.pixelColor(x, y).lightness() - ground.lightness()) > tolerance)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

class StyleTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        Look::install();
        Platform::Appearance::shared().setDark(GetParam());
    }
};
INSTANTIATE_TEST_SUITE_P(Appearances, StyleTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Dark" : "Light"; });

TEST_P(StyleTest, AScrollBarIsASlimHandleWithoutArrowsOnTheGround)
{
    QScrollArea area;
    auto* page = new QWidget;
    // Taller than the area's 300 but narrower than its 200, so that only the vertical bar appears.
    page->setFixedSize(150, 2000);
    area.setWidget(page);
    area.resize(200, 300);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    QScrollBar& bar = *area.verticalScrollBar();
    // Half-way down, the handle covers the middle of the bar and leaves both ends free, which the
    // points below depend on.
    bar.setValue(bar.maximum() / 2);
    const QImage picture = area.grab().toImage();
    const QRect place(bar.mapTo(&area, QPoint()), bar.size());
    const QColor ground = Look::windowBackground();
    const auto at = [&](int x, int y) { return picture.pixelColor(place.topLeft() + QPoint(x, y)); };

    // Where arrows would be, at both ends, and beside the handle, the ground shows.
    for (const QPoint ground_ : {QPoint(place.width() / 2, 4), QPoint(place.width() / 2, place.height() - 4),
                                 QPoint(0, place.height() / 2), QPoint(place.width() - 1, place.height() / 2)})
        EXPECT_EQ(at(ground_.x(), ground_.y()).rgb(), ground.rgb()) << ground_.x() << ", " << ground_.y();
    EXPECT_GT(std::abs(at(place.width() / 2, place.height() / 2).lightness() - ground.lightness()), 25);
}

TEST_P(StyleTest, ADisabledMenuItemIsDrawnOnceAsAnEnabledOneIs)
{
    QMenu menu;
    menu.addAction(u"Redo"_s);
    menu.addAction(u"Redo"_s)->setEnabled(false);
    menu.popup({100, 100});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QImage picture = menu.grab().toImage();
    // Taken 8 pixels in from the right edge and 2 down from the top of the first item, where its
    // short text does not reach.
    const QColor ground = picture.pixelColor(menu.actionGeometry(menu.actions().at(0)).topRight() - QPoint(8, -2));
    // Each item is cut out first, so its ink is measured from its own corner and the two can be
    // compared. Text drawn a second time with an offset would widen the rectangle; a paler colour
    // alone does not.
    const auto inkAt = [&](int index) {
        const QRect item = menu.actionGeometry(menu.actions().at(index));
        return inkOf(picture.copy(item), ground);
    };
    EXPECT_EQ(inkAt(1), inkAt(0));
}

TEST_P(StyleTest, AnUncheckedBoxStandsOutFromItsGround)
{
    for (const QColor& ground : {Look::surface(), Look::windowBackground(), Look::panelBackground()}) {
        QImage picture(24, 24, QImage::Format_RGB32);
        picture.fill(ground);
        QPainter painter(&picture);
        for (const QStyle::PrimitiveElement element : {QStyle::PE_IndicatorCheckBox, QStyle::PE_IndicatorRadioButton}) {
            QStyleOptionButton box;
            box.rect = QRect(4, 4, 16, 16);
            // Without State_Enabled the style would be asked for a disabled box, which may well be
            // fainter.
            box.state = QStyle::State_Enabled | QStyle::State_Off;
            box.palette = QApplication::palette();
            QApplication::style()->drawPrimitive(element, &box, &painter);
            // The strongest pixel counts, not the average, because an outline is thin and blends
            // into the ground at its edges.
            double strongest = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x)
                    strongest = std::max(strongest, contrast(picture.pixelColor(x, y), ground));
            }
            EXPECT_GE(strongest, 3) << element << " on " << qPrintable(ground.name());
        }
    }
}

TEST_P(StyleTest, AQuestionShowsTheProgramsSignAndNoCartoon)
{
    const std::unique_ptr<QMessageBox> question(
        makeWarning(nullptr, u"Glimra"_s, u"Delete this shot?"_s, u"It cannot be brought back."_s));
    const QImage sign = question->iconPixmap().toImage();
    ASSERT_FALSE(sign.isNull());
    qsizetype yellow = 0;
    qsizetype ink = 0;
    for (int y = 0; y < sign.height(); ++y) {
        for (int x = 0; x < sign.width(); ++x) {
            const QColor pixel = sign.pixelColor(x, y);
            if (pixel.alpha() < 128)
                continue;
            // Counts the pixels that are at least half opaque. Without it, a fully transparent
            // sign would pass for one without yellow.
            ++ink;
            // Adds 1 for strong red and green with little blue, the yellow of a stock warning
            // sign: (255, 204, 0) counts, white does not.
            yellow += pixel.red() > 200 && pixel.green() > 200 && pixel.blue() < 100;
        }
    }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(yellow, 0);
}

} // namespace
} // namespace Glimra

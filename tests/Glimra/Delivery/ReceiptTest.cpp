/*
 * Tests the card that reports a delivery: how long it stays, what a click on it opens, how much of
 * the picture it holds and which notice a failure gets. `Receipt::panel()` gives the current card,
 * and a new one takes the place of the last. The time a card stays is driven by the test clock,
 * whereas the going of its windows is awaited with `eventually`.
 */
#include "DeliveryFixture.h"
#include "Dorravan/Pictures/PictureFile.h"
#include "Dorravan/ShotError.h"
#include "Glimra/Delivery/DeliveryEvents.h"
#include "Platform/Accessibility.h"
#include "Platform/Appearance.h"
#include "Platform/Screen/CaptureError.h"
#include "tests/support/Warnings.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>

namespace Glimra {
namespace {

using namespace std::chrono_literals;
using Testing::eventually;

class ReceiptTest : public DeliveryFixture {
protected:
    // The events go straight to the card's content, so the result does not depend on where the
    // real pointer is.
    static void setHovered(bool isHovered)
    {
        QEnterEvent enter({}, {}, {});
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(Receipt::panel()->content(), isHovered ? &enter : &leave);
    }

    // This counts every visible top-level window, so a picture in flight counts as well as the
    // card.
    static qsizetype panelsOnScreen()
    {
        return std::ranges::count_if(QApplication::topLevelWidgets(), &QWidget::isVisible);
    }

    // The folder name contains a tag so that a card which took it for markup, and not for plain
    // text, would be found out.
    const Receipt::Shot saved{shot().image, 2, {300, 100}, {}, u"/pictures/<b>Trips/a.png"_s};
};

TEST_F(ReceiptTest, ThePointerHoldsAReceiptButNotANotice)
{
    Receipt::show(saved);
    EXPECT_EQ(QGuiApplication::primaryScreen()->availableGeometry().bottomRight()
                  - Receipt::panel()->frame().bottomRight(),
              QPoint(20, 20));
    clock.advance(4s);
    setHovered(true);
    // The card has used four of its five seconds when the pointer holds it. Leaving starts the
    // five seconds anew, and so it still shows 4999 ms later.
    clock.advance(1h);
    EXPECT_THAT(card(), testing::Contains(u"Click to edit, or drag the picture"_s));
    setHovered(false);
    clock.advance(4999ms);
    EXPECT_THAT(card(), testing::Contains(u"<b>Trips"_s));

    Receipt::showNotice(u"Notice"_s);
    EXPECT_EQ(panelsOnScreen(), 1);
    // A notice runs out after six seconds even under the pointer: it is there at 5999 ms and goes
    // with the next one.
    setHovered(true);
    clock.advance(5999ms);
    EXPECT_TRUE(Receipt::panel());
    clock.advance(1ms);
    EXPECT_TRUE(eventually([] { return panelsOnScreen() == 0; }));
}

TEST_F(ReceiptTest, AClickOpensTheKeptShotOrElseThePicture)
{
    const QSignalSpy opened(&DeliveryEvents::shared(), &DeliveryEvents::openRequested);
    const QSignalSpy edited(&DeliveryEvents::shared(), &DeliveryEvents::editRequested);
    Receipt::Shot kept = saved;
    kept.item.emplace().id = QUuid::createUuid();
    // The first shot has a history item, so the click asks to open that item by its id; the second
    // has none, so its picture goes to the editor instead.
    for (const Receipt::Shot& each : {kept, saved}) {
        Receipt::show(each);
        Testing::click(*Receipt::panel(), u"Saved"_s);
        ASSERT_TRUE(eventually([] { return !Receipt::panel(); }));
    }
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0], kept.item->id);
    EXPECT_EQ(edited.count(), 1);
}

TEST_F(ReceiptTest, ACardKeepsTheWholePictureOnlyWhereNothingElseCanGiveItBack)
{
    QImage whole(1600, 900, QImage::Format_RGB32);
    whole.fill(Qt::darkCyan);
    const QByteArray png = *Dorravan::PictureFile::encode(whole, 2, Dorravan::PictureFile::Format::png);
    Dorravan::HistoryItem kept;
    kept.id = QUuid::createUuid();
    struct Case {
        std::optional<Dorravan::HistoryItem> item;
        std::optional<QString> saved;
        QByteArray png;
        bool keepsPicture;
    };
    // Only the third case leaves the card as the sole source of the exact picture: it has no
    // history item and no PNG, and a saved JPEG does not count as one.
    const Case cases[] = {
        {kept, std::nullopt, png, false},
        {kept, u"/pictures/a.jpg"_s, {}, false},
        {std::nullopt, u"/pictures/a.jpg"_s, {}, true},
        {std::nullopt, std::nullopt, png, false},
    };
    for (const auto& [item, saved, png, keepsPicture] : cases) {
        // Each round gets a deep copy that nothing else shares. `Receipt::Shot` is a temporary, so
        // if `picture` is still shared after the call, the card must be holding it.
        QImage picture = whole.copy();
        Receipt::show(Receipt::Shot{picture, 2, {800, 450}, item, saved, png});
        EXPECT_EQ(!picture.isDetached(), keepsPicture) << qPrintable(saved.value_or(u"copied"_s));
    }

    // The last card opens the picture from its PNG.
    std::optional<QSize> opened;
    QObject::connect(&DeliveryEvents::shared(), &DeliveryEvents::editRequested, Receipt::panel(),
                     [&](const ShotDocument& document) { opened = document.image.size(); });
    Testing::click(*Receipt::panel(), u"Copied"_s);
    ASSERT_TRUE(eventually([&] { return opened.has_value(); }));
    EXPECT_EQ(*opened, whole.size());
}

TEST_F(ReceiptTest, ATextCardIsAnnouncedAndShowsFiveLines)
{
    const QSignalSpy announced(&Platform::Accessibility::shared(), &Platform::Accessibility::announced);
    Receipt::show(Receipt::Text{u"1\n2\n3\n4\n5\n6"_s});
    // The sixth line is dropped, and the ellipsis is joined to the fifth without a line of its
    // own.
    EXPECT_THAT(card(), testing::ElementsAre(u"Text copied"_s, u"1\n2\n3\n4\n5…"_s));
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced[0][0], u"Text copied"_s);
}

TEST_F(ReceiptTest, ThePictureFliesOnceAndNotUnderReducedMotion)
{
    // Under reduced motion only the card appears; otherwise the flying picture is a second window
    // beside it until it lands.
    for (const bool reducesMotion : {true, false}) {
        Platform::Appearance::shared().setReducesMotion(reducesMotion);
        Receipt::setPendingFlightSource({10, 10, 300, 100});
        Receipt::show(saved);
        EXPECT_EQ(panelsOnScreen(), reducesMotion ? 1 : 2);
    }
    ASSERT_TRUE(eventually([] { return panelsOnScreen() == 1; }));
    // No source was set again, so the earlier `show` must have used it up and the card appears
    // alone.
    Receipt::show(saved);
    EXPECT_EQ(panelsOnScreen(), 1);
}

TEST_F(ReceiptTest, EachKindOfFailureHasItsNoticeAndOneLineInTheLog)
{
    using Receipt::Place;
    // The place counts as well as the error: a file error gives the notice about saving when it
    // may come from anywhere, but the one about the history when it arose there.
    const struct {
        Fennimor::Error error;
        Place place;
        QString notice;
    } cases[] = {
        {{Platform::CaptureError::windowGone}, Place::anywhere, u"The window has closed. Try again."_s},
        {{Platform::CaptureError::noDisplay}, Place::anywhere, otherFailure},
        {Fennimor::Error::file(EROFS, u"/a"_s), Place::anywhere, saveFailure},
        // No other folder in the settings would help.
        {Fennimor::Error::file(ENOSPC, u"/a"_s), Place::history, historyFailure},
        {{Dorravan::ShotError::cannotEncode}, Place::history, historyFailure},
    };
    for (const auto& [error, place, notice] : cases) {
        // A new log for each case keeps the warnings of one failure from being counted with the
        // next.
        const Testing::ExpectedWarnings log;
        Receipt::report(error, place);
        EXPECT_EQ(card(), QStringList(notice));
        EXPECT_THAT(log.messages(), testing::ElementsAre(u"Glimra: "_s + error.description()));
    }
}

} // namespace
} // namespace Glimra

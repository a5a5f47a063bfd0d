/*
 * Draws pictures whose text, secrets and barcodes are known, passes them to read and compares the
 * Reading with what was drawn. Page takes positions in points, while the boxes it returns are in
 * pixels, as are those of the finds. Later tests run readings on several threads to check
 * stopping, the number of threads, the release of the picture and the effect of rest. The last two
 * run in child processes, where loading and exiting can be watched from a fresh start.
 */
#include "Dorravan/Text/TextReader.h"

#include "tests/support/Testing.h"

#include <QDir>
#include <QPainter>
#include <QRandomGenerator>
#include <QThread>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <future>

namespace Dorravan::TextReader {
namespace {

using Fennimor::Rect;
using ZXing::BarcodeFormat;

QFont font(int size, const QString& family = u"Inter"_s, bool isUnderlined = false)
{
    QFont font(family);
    font.setPixelSize(size);
    font.setUnderline(isUnderlined);
    return font;
}

/// A picture to write on, in points.
struct Page {
    Page(QSize size, double scale, const QColor& paper = Qt::white)
        : scale(scale)
        , picture(size * scale, QImage::Format_ARGB32_Premultiplied)
    {
        // From here on painters take points and scale them: a page of 520 points at scale 1.5 has
        // 780 pixels across. Without the ratio the drawing would keep its size and fill only part
        // of the picture.
        picture.setDevicePixelRatio(scale);
        picture.fill(paper);
    }

    void fill(const QRect& rect, const QColor& color) { QPainter(&picture).fillRect(rect, color); }

    /// Returns the pixels that the text covers.
    Rect write(QPoint baseline, const QString& text, const QFont& face = font(14), const QColor& color = Qt::black)
    {
        QPainter painter(&picture);
        painter.setFont(face);
        painter.setPen(color);
        painter.drawText(baseline, text);
        // The font's bounds are relative to the baseline and in points, so they are moved to the
        // baseline first and scaled afterwards. The other order would leave the offset unscaled.
        return Rect(QFontMetricsF(face).tightBoundingRect(text).translated(baseline)).scaled(scale);
    }

    void drawCode(const QRect& rect, BarcodeFormat format, const QString& text, const QColor& color = Qt::black)
    {
        // With no margin from the writer, the empty space around a code is whatever the caller
        // leaves on the page. One cell of the matrix covers one point.
        const ZXing::BitMatrix code =
            ZXing::MultiFormatWriter(format).setMargin(0).encode(text.toStdWString(), rect.width(), rect.height());
        QPainter painter(&picture);
        for (int y = 0; y < code.height(); ++y) {
            for (int x = 0; x < code.width(); ++x) {
                if (code.get(x, y))
                    painter.fillRect(rect.x() + x, rect.y() + y, 1, 1, color);
            }
        }
    }

    Reading reading(Codes codes = Codes::read) const
    {
        // A failed reading fails the test but does not end it; the caller goes on with an empty
        // Reading.
        const Result<Reading> result = read(picture, scale, codes);
        EXPECT_TRUE(result);
        return result ? *result : Reading();
    }

    double scale;
    QImage picture;
};

// The count sets how much work a reading has: at 20 points a line, 1000 lines make a picture
// 20,020 pixels high.
Page pageOfLines(int count)
{
    Page page({420, (count * 20) + 20}, 1);
    for (int line = 1; line <= count; ++line)
        page.write({10, line * 20}, u"Line number %1 of a rather long page"_s.arg(line));
    return page;
}

// Linux keeps one directory here for each live thread of the process, so the count includes the
// calling thread and threads started by libraries.
qsizetype threadCount()
{
    return QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

TEST(TextReader, ReadsWhatScreensShow)
{
    for (const double scale : {1.0, 1.5, 2.0}) {
        Page page({520, 330}, scale);
        page.write({10, 100}, u"Welcome"_s, font(110));
        page.write({10, 140}, u"Small print in a pale grey"_s, font(11), Qt::gray);
        page.write({10, 153}, u"Just below, a link to follow"_s, font(11, u"Inter"_s, true), Qt::blue);
        page.fill({10, 170, 90, 28}, QColor(0x25, 0x63, 0xeb));
        page.write({22, 189}, u"Continue"_s, font(14), Qt::white);
        page.write({116, 189}, u"Cancel"_s);
        for (const QRect& rule : {QRect(10, 210, 300, 1), {10, 232, 300, 1}, {10, 210, 1, 22}, {150, 210, 1, 22}})
            page.fill(rule, Qt::darkGray);
        page.write({16, 226}, u"Total amount"_s);
        page.write({156, 226}, u"$1,284.50"_s);
        page.fill({0, 245, 520, 85}, QColor(30, 30, 30));
        page.write({10, 270}, u"user_name = config.read_value(path)"_s, font(13, u"DejaVu Sans Mono"_s), Qt::green);

        const Reading reading = page.reading();
        // Blank lines are dropped, so the test fixes the order and wording of the lines but not
        // the gaps between them. The button and "Cancel" share a baseline and come as one line;
        // the rules around the table must not turn up as characters.
        EXPECT_EQ(reading.text.split(u'\n', Qt::SkipEmptyParts).join(u'|'),
                  u"Welcome|Small print in a pale grey|Just below, a link to follow|Continue Cancel|"
                  "Total amount $1,284.50|user_name = config.read_value(path)"_s)
            << scale;
        EXPECT_TRUE(reading.codes.isEmpty() && reading.sensitive.empty());
    }
}

TEST(TextReader, FindsCoverTheSecretsAndLittleElse)
{
    const std::pair<SensitiveKind, QString> secrets[] = {
        {SensitiveKind::email, u"maria_rossi@example.org"_s},
        {SensitiveKind::phone, u"+44 20 7946 0958"_s},
        {SensitiveKind::card, u"4111 1111 1111 1111"_s},
        {SensitiveKind::key, u"sk_"_s + u"test_"_s + u"a8Hn3Tq7Rb2Ke9Wd4Pz6"_s},
    };
    for (const double scale : {1.0, 2.0}) {
        Page page({480, 130}, scale);
        std::vector<Rect> places;
        // Baselines fall at 28, 56, 84 and 112, so the finds are expected from top to bottom in
        // the order of the secrets.
        for (int y = 0; const auto& [kind, text] : secrets) {
            y += 28;
            page.write({10, y}, u"Please use"_s);
            places.push_back(page.write({90, y}, text));
        }
        const std::vector<Find> finds = page.reading().sensitive;
        // The loop below uses one index for both lists, so a differing count has to end the test
        // here.
        ASSERT_EQ(finds.size(), places.size());
        for (size_t index = 0; index < finds.size(); ++index) {
            EXPECT_EQ(finds[index].kind, secrets[index].first);
            EXPECT_TRUE(finds[index].rect.contains(places[index])) << index;
            // The box may go beyond the text by at most 8 points on each side, which is 16 pixels
            // at scale 2.
            EXPECT_TRUE(places[index].grownBy(8 * scale).contains(finds[index].rect)) << index;
        }
    }
}

// The reading may take a "+" or "_" for a blank or for another sign; the box must still cover the whole name.
TEST(TextReader, AnAddressIsCoveredFromTheStartOfItsName)
{
    const QString addresses[] = {u"jan.kowalski+news@example.com"_s, u"ola_nordmann@example.org"_s,
                                 u"dev+ci_bot@mail.example.net"_s, u"q+1@example.io"_s,
                                 u"priya_dubois+x@example.com"_s};
    /// Plain, or as a link on a light or a dark ground.
    struct Style {
        int size;
        bool isLink;
        bool isDark;
    };
    const Style styles[] = {{14, false, false}, {14, true, false}, {11, true, true}, {14, true, true}};
    for (const double scale : {1.0, 2.0}) {
        for (const QString& face :
             {u"Inter"_s, u"DejaVu Sans"_s, u"Liberation Sans"_s, u"Liberation Serif"_s, u"DejaVu Sans Mono"_s}) {
            // Each address takes two rows of 26 points in every style: 5 addresses by 4 styles by
            // 52, plus 20, gives 1060 points.
            Page page({520, 20 + (52 * int(std::size(addresses) * std::size(styles)))}, scale);
            std::vector<std::pair<Rect, Rect>> lines; // What comes before each address, and the address.
            for (int y = 0; const Style& style : styles) {
                for (const QString& address : addresses) {
                    const QColor ink = style.isDark ? Qt::lightGray : Qt::black;
                    const QColor link = !style.isLink  ? ink
                                        : style.isDark ? QColor(0x6c, 0xb6, 0xff)
                                                       : QColor(0x06, 0x45, 0xad);
                    const QFont plain = font(style.size, face);
                    // In a form, and one blank after the words in front.
                    for (const int x : {90, 10 + qRound(QFontMetricsF(plain).horizontalAdvance(u"Write to "_s))}) {
                        y += 26;
                        // The band reaches from 18 above the baseline to 8 below it, as high as
                        // the row step, so dark rows join without light gaps between them.
                        if (style.isDark)
                            page.fill({0, y - 18, 520, 26}, QColor(0x1e, 0x1e, 0x24));
                        const Rect before = page.write({10, y}, u"Write to"_s, plain, ink);
                        lines.emplace_back(before,
                                           page.write({x, y}, address, font(style.size, face, style.isLink), link));
                    }
                }
            }
            const std::vector<Find> finds = page.reading(Codes::skip).sensitive;
            for (const auto& [before, address] : lines) {
                // Finds are looked up by place and not by index, since an address without a find
                // would shift all that follow.
                const auto covering = std::ranges::find_if(finds, [&](const Find& find) {
                    return find.kind == SensitiveKind::email && find.rect.intersects(address);
                });
                if (covering == finds.end())
                    continue; // An "@" that was not read is another matter.
                EXPECT_LE(covering->rect.minX(), address.minX()) << qPrintable(face) << ' ' << scale;
                // The words in front are no part of it, but for the margin that every box has.
                const double margin = 0.2 * covering->rect.height();
                EXPECT_GT(covering->rect.minX(), before.maxX() - margin) << qPrintable(face) << ' ' << scale;
            }
        }
    }
}

TEST(TextReader, ATallPictureGivesEachLineAndFindOnce)
{
    // If the page is cut at 0 to 1000 and 880 to 1600, as the Strips tests expect for this height,
    // "Overlap" lies in both strips and the upper one's edge at 1000 runs through the address.
    // Each must still come out once, and the address whole.
    Page page({300, 1600}, 1);
    page.write({10, 30}, u"First"_s);
    page.write({10, 944}, u"Overlap"_s);
    const Rect address = page.write({10, 1003}, u"anna@example.org"_s);
    page.write({10, 1590}, u"Last"_s);
    const Reading reading = page.reading();
    EXPECT_EQ(reading.text, u"First\n\nOverlap\n\nanna@example.org\n\nLast"_s);
    ASSERT_EQ(reading.sensitive.size(), 1U);
    EXPECT_TRUE(reading.sensitive.front().rect.contains(address));
}

TEST(TextReader, ReadsBlackAndWhiteTextOnNothing)
{
    // Transparent pixels are stored as zeros, so black text differs from this paper in alpha
    // alone. Laid on plain black the first line would vanish, on plain white the second.
    Page page({200, 60}, 2, Qt::transparent);
    page.write({10, 20}, u"Black"_s);
    page.write({10, 42}, u"White"_s, font(14), Qt::white);
    EXPECT_EQ(page.reading().text, u"Black\nWhite"_s);
}

TEST(TextReader, FindsEveryBarcodeWhereverItIs)
{
    Page page({1400, 900}, 1);
    // The right half is black and carries white codes, so inverted ones must be found as well. The
    // two codes with the same content are far apart and both count.
    page.fill({700, 0, 700, 900}, Qt::black);
    page.drawCode({30, 30, 100, 100}, BarcodeFormat::QRCode, u"twice"_s);
    page.drawCode({200, 700, 150, 150}, BarcodeFormat::QRCode, u"twice"_s);
    page.drawCode({1250, 30, 120, 120}, BarcodeFormat::QRCode, u"https://example.org/größe"_s, Qt::white);
    page.drawCode({40, 250, 70, 70}, BarcodeFormat::DataMatrix, u"matrix"_s);
    page.drawCode({1200, 720, 140, 140}, BarcodeFormat::Aztec, u"aztec"_s, Qt::white);
    page.drawCode({300, 100, 280, 50}, BarcodeFormat::Code128, u"bars-128"_s);
    page.drawCode({800, 200, 200, 60}, BarcodeFormat::EAN13, u"4006381333931"_s, Qt::white);

    const Reading reading = page.reading();
    EXPECT_THAT(reading.codes,
                testing::UnorderedElementsAre(u"twice"_s, u"twice"_s, u"https://example.org/größe"_s, u"matrix"_s,
                                              u"aztec"_s, u"bars-128"_s, u"4006381333931"_s));
    // Were the bars read as letters, those would be copied in place of the codes.
    EXPECT_EQ(reading.copyText(), reading.codes.join(u'\n'));
    EXPECT_TRUE(page.reading(Codes::skip).codes.isEmpty());
}

TEST(TextReader, NoiseAndSliversHaveNoText)
{
    // A fixed seed gives the same noise in each run.
    QRandomGenerator random(1);
    for (const QSize size : {QSize(1, 1), {1, 1700}, {900, 2}, {400, 300}}) {
        Page page(size, 1);
        // Pixels of 32 bits leave no padding at the end of a row, so width times height values
        // fill the picture exactly.
        random.fillRange(reinterpret_cast<quint32*>(page.picture.bits()), qsizetype(size.width()) * size.height());
        // Random alpha would make invalid premultiplied colours; this format ignores the alpha
        // byte and leaves the other bytes as they are.
        page.picture.reinterpretAsFormat(QImage::Format_RGB32);
        EXPECT_EQ(page.reading().copyText(), QString());
    }
    EXPECT_EQ(read({}, 1, Codes::read).error().code, ShotError::emptyPicture);
}

TEST(TextReader, ReadingsRunSideBySideAndStopWhenAsked)
{
    const Page shortPage = pageOfLines(2);
    const Page longPage = pageOfLines(1000);
    // Counted before the long reading starts, so that its threads stand out from those that were
    // there already.
    const qsizetype idleThreads = threadCount();
    std::stop_source stop;
    auto stopped =
        std::async(std::launch::async, [&] { return read(longPage.picture, 1, Codes::read, stop.get_token()); });
    // This has to come back while the long reading is under way. Only then is the stop requested,
    // so a long reading that had already finished would fail the next check.
    EXPECT_EQ(shortPage.reading().text, u"Line number 1 of a rather long page\nLine number 2 of a rather long page"_s);
    stop.request_stop();
    EXPECT_EQ(stopped.get().error().code, std::errc::operation_canceled);
    // Threads may end a little after the result is there, so the count is given time to fall back.
    EXPECT_TRUE(Testing::eventually([&] { return threadCount() <= idleThreads; }));
}

TEST(TextReader, AReadingThatNobodyWaitsForReadsOnOneEngineAndReadsTheSame)
{
    // Wide enough to be read whole when awaited, and in strips otherwise; some lines lie where the strips overlap.
    Page page({1600, 1700}, 1);
    for (int line = 1; line <= 24; ++line)
        page.write({10, line * 70}, u"Line number %1 of a wide page, written across most of the screen"_s.arg(line));
    const QString text = page.reading(Codes::skip).text;
    // This text is the yardstick for both readings below, so a line lost or doubled here ends the
    // test at once.
    ASSERT_EQ(text.count(u"Line number"_s), 24) << qPrintable(text);
    const qsizetype idleThreads = threadCount();
    // Besides the one that waits here: the reading's own thread, and a helper for each further engine.
    const auto mostThreadsWhileReading = [&](Urgency urgency) {
        // The thread of std::async only waits inside read; the 1 subtracted below stands for it.
        // What remains are the threads that the reading itself started.
        auto reading = std::async(std::launch::async, [&] { return read(page.picture, 1, Codes::skip, {}, urgency); });
        qsizetype most = 0;
        // The count is sampled about once a millisecond until the result is ready, and the highest
        // sample is returned.
        while (reading.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            most = std::max(most, threadCount() - idleThreads - 1);
        const Result<Reading> result = reading.get();
        EXPECT_TRUE(result && result->text == text);
        return most;
    };
    EXPECT_EQ(mostThreadsWhileReading(Urgency::background), 1);
    // A machine with one or two threads to offer may leave an awaited reading with a single
    // engine, so nothing is asked of it there.
    if (QThread::idealThreadCount() > 2) {
        EXPECT_GT(mostThreadsWhileReading(Urgency::awaited), 1);
    }
}

TEST(TextReader, AReadingKeepsNoColourCopyOfAPictureHandedOver)
{
    // The pixels stop the reading as they are freed: a reading that held them to its end would finish.
    const Page page = pageOfLines(2);
    // The picture below only borrows this buffer. Both the buffer and the stop source are declared
    // before it, so they outlive it and its cleanup call.
    std::vector<uchar> pixels(page.picture.constBits(), page.picture.constBits() + page.picture.sizeInBytes());
    std::stop_source stop;
    // QImage calls this when the last image that shares the pixels is gone, and passes on the
    // pointer given with it, here the stop source.
    const auto freed = [](void* stopping) { static_cast<std::stop_source*>(stopping)->request_stop(); };
    QImage picture(pixels.data(), page.picture.width(), page.picture.height(), page.picture.bytesPerLine(),
                   page.picture.format(), freed, &stop);
    // The picture has to be moved in: a copy kept in this scope would share the pixels until the
    // test ends, and the stop would not come during the reading.
    const Result<Reading> reading = read(std::move(picture), 1, Codes::read, stop.get_token());
    ASSERT_FALSE(reading) << qPrintable(reading->text);
    EXPECT_EQ(reading.error().code, std::errc::operation_canceled);
}

TEST(TextReader, ReadsAsBeforeAfterEachRestAndARestLeavesAReadingAlone)
{
    const Page page = pageOfLines(2);
    const QString text = page.reading().text;
    // Each round rests after a completed reading and then reads again, so the second and third
    // also cover a rest that follows an earlier one.
    for (int round = 0; round < 3; ++round) {
        rest();
        EXPECT_EQ(page.reading().text, text);
    }
    const Page longPage = pageOfLines(200);
    auto reading = std::async(std::launch::async, [&] { return read(longPage.picture, 1, Codes::skip); });
    // Called without waiting for the reading on the other thread, which must still succeed. The
    // short page afterwards shows that later readings work too.
    rest();
    ASSERT_TRUE(reading.get());
    EXPECT_EQ(page.reading().text, text);
}

// These need a process in which nothing has been read yet, and look at what it prints.
class TextReaderProcess : public testing::Test {
    // In this style the child process starts the test program anew and goes to this one test. A
    // plain fork would inherit whatever earlier tests had loaded.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(TextReaderProcess, AMissingModelIsAQuietFailure)
{
    const auto readWithoutModel = [] {
        // Tesseract looks for its models where this variable points, so it has to be set before
        // warmUp, the first call that could load one.
        qputenv("TESSDATA_PREFIX", QFile::encodeName(QDir::homePath()));
        warmUp();
        const Result<Reading> reading = read(Page({50, 50}, 1).picture, 1, Codes::skip);
        QDir::home().removeRecursively();
        // The exit code carries the verdict to the parent: 0 only if the reading failed with
        // notFound. std::_Exit skips static destructors and exit handlers, so these play no part
        // in the result.
        std::_Exit(!reading && reading.error().code == ShotError::notFound ? 0 : 1);
    };
    // The last argument is matched against what the child wrote to standard error; "^$" demands
    // that it wrote nothing.
    EXPECT_EXIT(readWithoutModel(), testing::ExitedWithCode(0), "^$");
}

TEST_F(TextReaderProcess, ExitsQuietlyInTheMiddleOfAReading)
{
    const auto exitWhileReading = [] {
        // The thread owns its picture through the capture, so the detached reading does not depend
        // on this scope.
        std::thread([picture = pageOfLines(1000).picture] { std::ignore = read(picture, 1, Codes::read); }).detach();
        // The short reading runs to its end beside the long one. Then std::exit runs the exit
        // handlers and static destructors while the other thread may still be reading, which must
        // neither crash nor print.
        std::ignore = pageOfLines(2).reading();
        QDir::home().removeRecursively();
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileReading(), testing::ExitedWithCode(0), "^$");
}

} // namespace
} // namespace Dorravan::TextReader

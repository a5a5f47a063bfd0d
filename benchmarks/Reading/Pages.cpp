/*
 * Paints a page of made-up text and notes, while painting, the same text and the pixels of its
 * secrets, so that a reader's output can be compared with what was drawn. makePage() builds one
 * PageWriter, whose finish() runs five sections from top to bottom. The sections share a pen
 * position on the baseline, the painter's current font and one random generator seeded with the
 * page number. Adding, dropping or reordering a random draw can therefore change everything that
 * follows on the page.
 */
#include "Pages.h"

#include "benchmarks/support/Screens.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace Bench {
namespace {

constexpr QSize pageSize(760, 900);
constexpr int leftMargin = 16;

// Good for one page, since finish() ends the painter that the constructor began.
class PageWriter {
public:
    PageWriter(int number, double scale)
        : random_(number)
        , scale_(scale)
        , page_{QImage(pageSize * scale, QImage::Format_RGB32)}
    {
        const QStringList faces{u"Inter"_s, u"Liberation Sans"_s, u"DejaVu Sans"_s, u"Liberation Serif"_s,
                                u"DejaVu Serif"_s};
        // Page 7 takes face 7 % 5 = 2, which is DejaVu Sans. A negative number could give a
        // negative index.
        face_ = faces[number % faces.size()];
        // Set before painting begins, this lets the coordinates below stay in points: at scale 2
        // the page of 760 by 900 has 1520 by 1800 pixels.
        page_.picture.setDevicePixelRatio(scale);
        painter_.begin(&page_.picture);
        painter_.setRenderHint(QPainter::Antialiasing);
    }

    Page finish()
    {
        for (const auto section :
             {&PageWriter::article, &PageWriter::form, &PageWriter::table, &PageWriter::code, &PageWriter::chat}) {
            beginSection();
            (this->*section)();
        }
        painter_.end();
        page_.text = page_.text.simplified();
        return page_;
    }

private:
    template <typename T>
    T oneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[random_.bounded(int(choices.size()))];
    }

    QString drawn(int count, QStringView alphabet)
    {
        QString text;
        while (text.size() < count)
            text += alphabet[random_.bounded(int(alphabet.size()))];
        return text;
    }

    QString digits(int count) { return drawn(count, u"0123456789"); }
    // The prose is cut at `length` characters, perhaps inside a word, so the last word is dropped
    // and the result is shorter than asked.
    QString words(int length) { return Screens::prose(length, random_).simplified().section(u' ', 0, -2); }
    QString label() { return oneOf({u"Save"_s, u"Cancel"_s, u"Continue"_s, u"Export"_s, u"Settings"_s, u"Delete"_s}); }

    QString email()
    {
        return oneOf({u"anna"_s, u"priya"_s, u"tom"_s}) + oneOf({u"."_s, u"_"_s, u""_s})
               + oneOf({u"miller"_s, u"okafor"_s, u"dubois"_s}) + oneOf({u"@example.com"_s, u"@mail.example.org"_s});
    }

    QString phone()
    {
        return oneOf({u"+1 (%1) %2-%3"_s, u"%1-%2-%3"_s, u"0%1 %2 %3"_s}).arg(digits(3), digits(3), digits(4));
    }

    QString card()
    {
        return oneOf({u"4111 1111 1111 1111"_s, u"5555 5555 5555 4444"_s, u"4012-8888-8888-1881"_s,
                      u"378282246310005"_s, u"6011 0009 9013 9424"_s});
    }

    QString key()
    {
        constexpr QStringView capitals = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
        constexpr QStringView mixed = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        const QString prefix = oneOf({u"sk_test_"_s, u"ghp_"_s, u"xoxb-"_s, u"AKIA"_s});
        // Of the four prefixes, AKIA alone equals its own upper case, so it alone is continued
        // from `capitals`.
        return prefix + drawn(24, prefix.isUpper() ? capitals : mixed);
    }

    QString secret()
    {
        return (this->*oneOf({&PageWriter::email, &PageWriter::phone, &PageWriter::card, &PageWriter::key}))();
    }

    void beginSection()
    {
        isDark_ = random_.bounded(5) < 2;
        ink_ = isDark_ ? QColor(0xdd, 0xdd, 0xdd) : QColor(0x22, 0x22, 0x22);
        size_ = oneOf({11, 12, 13, 14, 16});
        // The new picture has no defined pixels yet, so the first section paints the whole page.
        // Later ones start 14 below the last baseline, which spares its descenders, and cover
        // everything further down.
        painter_.fillRect(QRect(QPoint(0, y_ == 0 ? 0 : y_ + 14), pageSize),
                          isDark_ ? QColor(0x1e, 0x1e, 0x24) : Qt::white);
        y_ += 20;
        useFont(face_, size_);
    }

    void useFont(const QString& family, int size, QFont::Weight weight = QFont::Normal, bool isUnderlined = false)
    {
        QFont font(family);
        font.setPixelSize(size);
        font.setWeight(weight);
        font.setUnderline(isUnderlined);
        painter_.setFont(font);
    }

    // Moves the baseline by a multiple of the current font's size, cut to whole points: 1.3 * 14 =
    // 18.2 gives 18. The font must be set before the call.
    void newLine(double spacing)
    {
        x_ = leftMargin;
        y_ += int(spacing * painter_.font().pixelSize());
    }

    /// Returns the pixels that the text covers.
    QRectF write(const QString& text, const QColor& color)
    {
        painter_.setPen(color);
        painter_.drawText(x_, y_, text);
        // The tight rectangle is relative to the start of the baseline, so it is moved to the pen,
        // and this must happen before the pen advances.
        const QRectF ink = QFontMetricsF(painter_.font()).tightBoundingRect(text).translated(x_, y_);
        x_ += painter_.fontMetrics().horizontalAdvance(text + u' ');
        page_.text += text + u' ';
        // From points to pixels: a left edge at 16 becomes 32 at scale 2.
        return {ink.topLeft() * scale_, ink.size() * scale_};
    }

    void writeSecret(const QString& text, const QColor& color) { page_.secrets.push_back(write(text, color)); }

    /// Behind or around what is written next.
    void box(int width, const QBrush& fill, const QPen& border, int radius)
    {
        painter_.setBrush(fill);
        painter_.setPen(border);
        // Must be painted before the text, which a fill would cover. With a size_ of 14 the box
        // runs from 18.5 above the baseline to 11.5 below it. The half points put a thin border on
        // whole pixels at scale 1.
        painter_.drawRoundedRect(QRectF(x_ + 0.5, y_ - size_ - 4.5, width, 2 * size_ + 2), radius, radius);
        x_ += 10;
    }

    void article()
    {
        useFont(face_, oneOf({22, 32, 56, 96}), oneOf({QFont::Normal, QFont::Bold}));
        newLine(1);
        write(label(), ink_);
        y_ += painter_.font().pixelSize() / 3;
        const double spacing = oneOf({1.15, 1.3, 1.6});
        for (int line = 0; line < 4; ++line) {
            // newLine() measures the current font, so the heading's size, up to 96, has to be
            // replaced first. The underlined font that the last pass leaves behind is replaced by
            // beginSection().
            useFont(face_, size_);
            newLine(spacing);
            write(words(45), line == 3 ? Qt::gray : ink_);
            useFont(face_, size_, QFont::Normal, true);
            if (line == 2)
                writeSecret(email(), isDark_ ? QColor(0x6c, 0xb6, 0xff) : QColor(0x06, 0x45, 0xad));
        }
    }

    void form()
    {
        for (const QString& value : {card(), phone()}) {
            newLine(2.6);
            box(300, Qt::NoBrush, QColor(Qt::gray), 4);
            writeSecret(value, ink_);
            // Sets the button clear of the field, which ends near 16 + 300.
            x_ = 340;
            box(110, oneOf({QColor(0x25, 0x63, 0xeb), QColor(0x16, 0xa3, 0x4a), QColor(0xdc, 0x26, 0x26)}), Qt::NoPen,
                oneOf({4, 12}));
            write(label(), Qt::white);
        }
    }

    void table()
    {
        y_ += size_;
        for (int row = 0; row < 3; ++row) {
            newLine(2);
            // Together with newLine(2) this makes a step of 2 * size_ + 2, the height of a box, so
            // the borders of neighbouring rows meet.
            y_ += 2;
            const std::array cells{label(), email(), u"$%1.%2"_s.arg(digits(3), digits(2))};
            for (int column = 0; const QString& cell : cells) {
                x_ = leftMargin + (column++ * 240);
                box(240, row == 1 ? QBrush(QColor(128, 128, 128, 30)) : Qt::NoBrush, QColor(Qt::gray), 0);
                // Labels and amounts hold no @, so the address alone is recorded as a secret. The
                // cast gives both branches the type void.
                cell.contains(u'@') ? writeSecret(cell, ink_) : void(write(cell, ink_));
            }
        }
    }

    void code()
    {
        useFont(oneOf({u"JetBrains Mono"_s, u"DejaVu Sans Mono"_s, u"Liberation Mono"_s}), std::min(size_, 14));
        for (const QString& line : {u"def fetch_orders(user_id, count=20):"_s,
                                    u"rows = db.query(user_id).take(count)"_s, u"Authorization: Bearer"_s}) {
            newLine(1.4);
            write(line, oneOf({ink_, QColor(0xc6, 0x58, 0xbd), QColor(0x38, 0xa3, 0x59)}));
        }
        // Without a newLine() the key follows "Authorization: Bearer" on the same line.
        writeSecret(key(), ink_);
    }

    void chat()
    {
        for (int message = 0; message < 2; ++message) {
            newLine(2.8);
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(QColor::fromHsv(random_.bounded(360), 150, 200));
            painter_.drawEllipse(x_, y_ - 19, 28, 28);
            x_ += 38;
            box(660, QColor(0x0a, 0x7c, 0xff), Qt::NoPen, size_);
            write(words(30), Qt::white);
            writeSecret(secret(), Qt::white);
        }
    }

    QRandomGenerator random_;
    double scale_;
    Page page_;
    // Declared after page_ and so destroyed before the picture that it paints on.
    QPainter painter_;
    QString face_;
    QColor ink_;
    bool isDark_ = false;
    int size_ = 0;
    int x_ = 0;
    int y_ = 0;
};

} // namespace

Page makePage(int number, double scale)
{
    return PageWriter(number, scale).finish();
}

} // namespace Bench

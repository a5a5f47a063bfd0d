/*
 * Paints imitation screens and a photograph, and makes the prose that fills them.
 * Desktop::window() draws a frame and returns the area inside it, which is then handed to
 * paragraphs(), code(), chart() or photograph(). Desktop and photo() each start their own
 * generator from a fixed seed, which is what makes the pictures repeatable. Within one Desktop the
 * windows and their contents share that generator, so changing one can alter those painted later.
 */
#include "benchmarks/support/Screens.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

using namespace Qt::StringLiterals;

namespace Bench::Screens {
namespace {

struct Theme {
    QColor paper;
    QColor bar;
    QColor ink;
};

// paragraphs() and chart() take their ink from this theme and code() from the dark one, whatever
// window they are in, so the theme of the window has to suit its contents.
const Theme light{0xFFFFFF, 0xECECEF, 0x1F2328};
const Theme dark{0x1E2128, 0x2C313A, 0xD7DAE0};
const std::array<QColor, 4> accents{0x2F7DE1, 0xE8833A, 0x3FA66B, 0xB05CD6};

// The size is in the painter's units: Desktop's scaling turns 14 into 28 pixels at scale 2.
QFont fontOf(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

/// Paints the parts of a screen, in points.
class Desktop {
public:
    // Keeps a painter open on the image for its whole life, so the image must outlive it. At scale
    // 2, 3840 by 2160 pixels give a size_ of 1920 by 1080 points.
    Desktop(QImage& image, double scale)
        : painter_(&image)
        , size_(QSizeF(image.size()) / scale)
    {
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.scale(scale, scale);
    }

    /// Takes its frame in fractions of the screen, and returns the area for its contents.
    QRectF window(const QRectF& share, const Theme& theme)
    {
        constexpr double barHeight = 32;
        constexpr double margin = 16;
        // Rounding to whole points keeps the edges of the window sharp.
        const QRectF frame = QTransform::fromScale(size_.width(), size_.height()).mapRect(share).toRect();
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(QColor(0, 0, 0, 6));
        // Twelve faint layers make the shadow. They all overlap next to the frame and only the
        // widest reaches 12 points out, so it fades. Above the frame they reach half as far. The
        // paper, filled afterwards, hides the part inside.
        for (int spread = 12; spread > 0; --spread)
            painter_.drawRoundedRect(frame.adjusted(-spread, -spread / 2.0, spread, spread), spread, spread);
        painter_.fillRect(frame, theme.paper);

        const QRectF bar(frame.topLeft(), QSizeF(frame.width(), barHeight));
        painter_.fillRect(bar, theme.bar);
        painter_.setPen(theme.ink);
        painter_.setFont(fontOf(u"Inter"_s, 13));
        painter_.drawText(bar, Qt::AlignCenter, prose(18, random_).simplified());
        // A frame of 400 by 300 leaves 368 by 236 for the contents.
        return frame.adjusted(margin, barHeight + margin, -margin, -margin);
    }

    void paragraphs(const QRectF& area)
    {
        constexpr double pointsPerCharacter = 110;
        painter_.setPen(light.ink);
        painter_.setFont(fontOf(u"Inter"_s, 14));
        // Estimates how much text fills the area: 440 by 250 points give 110000 / 110 = 1000
        // characters.
        const auto length = qsizetype(area.width() * area.height() / pointsPerCharacter);
        painter_.drawText(area, Qt::TextWordWrap, prose(length, random_).replace(u'\n', u"\n\n"_s));
    }

    void code(const QRectF& area)
    {
        constexpr double lineHeight = 18;
        painter_.setFont(fontOf(u"JetBrains Mono"_s, 12));
        // Counts from 1 because the product is a baseline. A height of 100 gets five lines, at 18
        // to 90.
        for (int line = 1; line * lineHeight < area.height(); ++line) {
            QPointF pen = area.topLeft() + QPointF(random_.bounded(3) * 28, line * lineHeight);
            for (const QString& word : prose(random_.bounded(60), random_).simplified().split(u' ')) {
                const int width = painter_.fontMetrics().horizontalAdvance(word + u' ');
                if (pen.x() + width > area.right())
                    break;
                // Half of the words get an accent chosen by their length, so "invoice", with 7
                // letters, takes accent 7 % 4 = 3. Lightening helps it stand out on dark paper.
                painter_.setPen(random_.bounded(2) == 0 ? dark.ink
                                                        : accents[word.size() % accents.size()].lighter(130));
                painter_.drawText(pen, word);
                pen.rx() += width;
            }
        }
    }

    void chart(const QRectF& area)
    {
        constexpr int samples = 48;
        constexpr int gridLines = 5;
        const double step = area.width() / samples;
        painter_.setFont(fontOf(u"Inter"_s, 11));
        for (int line = 0; line < gridLines; ++line) {
            // The lines divide the height into fifths from the bottom up, with labels from 0 to
            // 1000, and rounding keeps them sharp.
            const double y = std::round(area.bottom() - area.height() * line / gridLines);
            painter_.fillRect(QRectF(area.left(), y, area.width(), 1), light.bar);
            painter_.setPen(light.ink);
            painter_.drawText(QPointF(area.left(), y - 3), QString::number(line * 250));
        }
        for (const QColor& color : accents) {
            QPolygonF series;
            // 48 steps need 49 points for the series to reach the right edge.
            for (int sample = 0; sample <= samples; ++sample) {
                // Stays between 0.2 and 0.9, so the series never leaves the area. The hue shifts
                // the phase and keeps the four series apart.
                const double level = 0.5 + 0.3 * std::sin(sample * 0.2 + color.hue()) + random_.bounded(0.1);
                series << QPointF(area.left() + sample * step, area.top() + level * area.height());
            }
            painter_.setPen(QPen(color, 2));
            painter_.drawPolyline(series);
        }
    }

    void photograph(const QRectF& area)
    {
        // The photograph is made at its size in device pixels, so that drawing it does not rescale
        // it and blur the grain.
        painter_.drawImage(area, photo(painter_.transform().mapRect(area).size().toSize()));
    }

private:
    QPainter painter_;
    QSizeF size_;
    QRandomGenerator random_{7};
};

/// Random colours, about one to every `cell` pixels, flowing into each other.
QImage blotches(QSize size, int cell, QRandomGenerator& random)
{
    // Two extra seeds in each direction leave something to blend even where `cell` is larger than
    // the picture: 300 / 400 + 2 = 2.
    QImage seeds(size.width() / cell + 2, size.height() / cell + 2, QImage::Format_RGB32);
    for (int y = 0; y < seeds.height(); ++y) {
        for (int x = 0; x < seeds.width(); ++x)
            seeds.setPixel(x, y, random.generate());
    }
    return seeds.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void addGrain(QImage& image, QRandomGenerator& random)
{
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            // From -2 to 2, and the same for all three channels, so the grain changes brightness
            // more than colour. The clamp keeps 254 + 2 at 255 instead of spilling into the next
            // channel.
            const int grain = random.bounded(-2, 3);
            const auto grained = [grain](int channel) { return std::clamp(channel + grain, 0, 255); };
            pixel = qRgb(grained(qRed(pixel)), grained(qGreen(pixel)), grained(qBlue(pixel)));
        }
    }
}

} // namespace

QImage plain(QSize size, double scale)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x3D5A73));
    Desktop desktop(image, scale);
    desktop.code(desktop.window({0.03, 0.06, 0.2, 0.88}, dark));
    desktop.paragraphs(desktop.window({0.26, 0.06, 0.5, 0.88}, light));
    return image;
}

QImage busy(QSize size, double scale)
{
    QImage image(size, QImage::Format_RGB32);
    QLinearGradient wallpaper(0, 0, size.width(), size.height());
    wallpaper.setStops({{0, QColor(0x27496D)}, {1, QColor(0xC97B63)}});
    // The temporary painter ends with this statement, as it must before Desktop opens its own on
    // the same image.
    QPainter(&image).fillRect(image.rect(), wallpaper);

    Desktop desktop(image, scale);
    // Later windows cover earlier ones: the code window hides a corner of the prose, and the
    // photograph's window the right edge of the code.
    desktop.paragraphs(desktop.window({0.02, 0.04, 0.42, 0.7}, light));
    desktop.chart(desktop.window({0.47, 0.03, 0.5, 0.42}, light));
    desktop.code(desktop.window({0.2, 0.5, 0.42, 0.47}, dark));
    desktop.photograph(desktop.window({0.6, 0.48, 0.37, 0.48}, dark));
    return image;
}

QImage photo(QSize size)
{
    QRandomGenerator random(11);
    QImage image = blotches(size, 400, random);
    // Finer blotches are laid on more faintly, so the large shapes still show. Grain comes last,
    // at full strength.
    for (const auto& [cell, strength] : {std::pair(90, 0.3), std::pair(20, 0.15), std::pair(5, 0.06)}) {
        QPainter painter(&image);
        painter.setOpacity(strength);
        painter.drawImage(0, 0, blotches(size, cell, random));
    }
    addGrain(image, random);
    return image;
}

QString prose(qsizetype length, QRandomGenerator& random)
{
    static const QStringList words =
        u"the of and to in for with on from by is are was will has not your our this that each new last invoice total "
        "order account settings meeting report quarter build release review message customer delivery payment "
        "project budget schedule update version server request window picture history Monday Friday March October "
        "Berlin Lisbon café résumé 12 42 2031 3.5% $1,280.00 14:05 (draft) “final” – open, closed. ready; next:"_s
            .split(u' ');
    constexpr int wordsPerParagraph = 40;
    QString text;
    // Adds whole words until the text is long enough, then cuts it to exactly `length`, so the
    // last word may be incomplete. A paragraph ends after one word in 40 on average.
    while (text.size() < length)
        text += words[random.bounded(words.size())] + (random.bounded(wordsPerParagraph) == 0 ? u'\n' : u' ');
    return text.left(length);
}

} // namespace Bench::Screens

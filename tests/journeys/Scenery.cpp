/*
 * Draws the wallpaper and window contents for staged desktops, and captures and saves the pictures
 * taken of them. The two pages are laid out in points and painted through the picture's device
 * pixel ratio, so one layout serves each scale. For a capture, settled waits for a still screen,
 * and writePicture stores what the caller cuts from it.
 */
#include "Scenery.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>

namespace Testing {

QImage gradientWallpaper(QSize size, bool dark)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, dark ? QColor(0x1d, 0x27, 0x3a) : QColor(0x8e, 0xb8, 0xd8));
    gradient.setColorAt(1, dark ? QColor(0x3a, 0x2a, 0x4a) : QColor(0xc9, 0xb6, 0xdf));
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

QImage notesPage(QSize size, qreal scale)
{
    QImage picture(size * scale, QImage::Format_RGB32);
    // Set before the painter starts, so that it draws in points: 860 by 620 at scale 2 is a
    // picture of 1720 by 1240 pixels.
    picture.setDevicePixelRatio(scale);
    picture.fill(QColor(0xfb, 0xfb, 0xfa));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor(0x22, 0x22, 0x22));
    painter.setFont(QFont(u"Inter"_s, 22, QFont::DemiBold));
    painter.drawText(48, 70, u"Trip to the coast"_s);
    painter.setFont(QFont(u"Inter"_s, 12));
    painter.setPen(QColor(0x55, 0x55, 0x55));
    painter.drawText(48, 100, u"Friday, 14 August · 3 people"_s);
    painter.setPen(QColor(0x22, 0x22, 0x22));
    painter.setFont(QFont(u"Inter"_s, 13));
    const QStringList lines{
        u"Train leaves at 8:12 from platform 4; tickets are in the shared folder."_s,
        u"Lunch at the harbour café, then the cliff path to the lighthouse."_s,
        u"Bring a warm jacket: the wind picks up after four."_s,
        u"Ferry back at 18:40, or the last train at 21:05."_s,
    };
    // Baselines run from 160 in steps of 40. After four lines y is 320, which puts the heading at
    // 350 and the bars at 380, 414 and 448.
    int y = 160;
    for (const QString& line : lines) {
        painter.drawText(48, y, u"•  "_s + line);
        y += 40;
    }
    painter.setFont(QFont(u"Inter"_s, 15, QFont::DemiBold));
    painter.drawText(48, y + 30, u"Budget"_s);
    // The numbers are the lengths of the bars in points.
    const QList<std::pair<QString, int>> bars{{u"Travel"_s, 180}, {u"Food"_s, 120}, {u"Stay"_s, 260}};
    painter.setFont(QFont(u"Inter"_s, 12));
    y += 60;
    for (const auto& [name, width] : bars) {
        painter.setPen(QColor(0x55, 0x55, 0x55));
        painter.drawText(48, y + 16, name);
        painter.fillRect(130, y, width, 22, QColor(0x5b, 0x8d, 0xc9));
        y += 34;
    }
    // The pixels stay as they are; only the ratio goes, so that the caller gets a picture measured
    // in pixels.
    picture.setDevicePixelRatio(1);
    return picture;
}

QImage mailPage(QSize size, qreal scale)
{
    QImage picture(size * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(QColor(0xf3, 0xf4, 0xf6));
    QPainter painter(&picture);
    painter.setFont(QFont(u"Inter"_s, 12));
    const QStringList subjects{u"Lighthouse opening hours"_s, u"Re: tickets"_s, u"Photos from June"_s,
                               u"Weekly summary"_s, u"Harbour café booking"_s};
    for (int i = 0; i < subjects.size(); ++i) {
        // Cards 54 high with gaps of 8: the fifth starts at 268 and ends at 322.
        const int top = 20 + i * 62;
        painter.fillRect(16, top, size.width() - 32, 54, Qt::white);
        painter.setPen(QColor(0x22, 0x22, 0x22));
        painter.drawText(30, top + 22, subjects[i]);
        painter.setPen(QColor(0x88, 0x88, 0x88));
        painter.drawText(30, top + 42, u"Thanks, see you then…"_s);
    }
    picture.setDevicePixelRatio(1);
    return picture;
}

QImage settled(const TestDesktop& desktop)
{
    QImage last = desktop.screenshot();
    int stillFrames = 0;
    EXPECT_TRUE(eventually([&] {
        const QImage next = desktop.screenshot();
        // Any change starts the count again, so a pause shorter than 20 equal screenshots in a row
        // does not pass for the end of a fade.
        stillFrames = next == last ? stillFrames + 1 : 0;
        last = next;
        return stillFrames == 20;
    }));
    return last;
}

void writePicture(const QImage& image, const QString& name)
{
    // The folder must exist, as save() does not create it.
    const QString folder = qEnvironmentVariable("PICTURES", QDir::tempPath());
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setColorSpace({});
    // PNG loses nothing at any quality; 0 asks for the smallest file.
    ASSERT_TRUE(pixels.save(folder + u"/"_s + name, "PNG", 0));
}

} // namespace Testing

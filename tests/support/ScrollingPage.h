#pragma once

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

namespace Testing {

/// A long page seen through a window, between a header and a footer that stay in place. No two rows look alike.
class ScrollingPage {
public:
    static constexpr int header = 50;
    static constexpr int footer = 30;

    /// It can be scrolled by `travel` pixels.
    ScrollingPage(QSize window, int travel)
        : window_(window)
        , page_(window.width(), window.height() + travel, QImage::Format_RGB32)
    {
        constexpr int run = 23;
        QRandomGenerator random(1);
        for (int y = 0; y < page_.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(page_.scanLine(y));
            for (int x = 0; x < page_.width(); x += run)
                std::fill_n(row + x, std::min(run, page_.width() - x), random.generate() | qRgb(0, 0, 0));
        }
    }

    QImage at(int scrolled) const { return between(scrolled, scrolled); }

    /// All that passes the window between two positions, with the header and the footer once.
    QImage between(int top, int bottom) const
    {
        const int width = page_.width();
        QImage image = page_.copy(0, top, width, window_.height() + bottom - top);
        QPainter painter(&image);
        painter.drawImage(0, 0, page_, 0, 0, width, header);
        painter.drawImage(0, image.height() - footer, page_, 0, page_.height() - footer, width, footer);
        return image;
    }

private:
    QSize window_;
    QImage page_;
};

} // namespace Testing

#pragma once

#include "PelkoDesign/Drawing/PelkoFont.h"
#include "PelkoDesign/Drawing/PelkoSymbol.h"

#include <QRawFont>

#include <vector>

/// A stretch of text in one font and colour.
struct PelkoTextRun {
    QString text;
    PelkoFont font;
    QColor color;
    /// Shown in place of the text.
    std::optional<PelkoSymbol> symbol;

    bool operator==(const PelkoTextRun&) const = default;
};

/// Plain text, laid out and ready to be measured and drawn. Making one costs some 50 µs; copying one costs little.
class PelkoText {
public:
    /// A shape of the text, placed by the start of its baseline.
    struct Glyph {
        QRawFont font;
        quint32 index = 0;
        QPointF position;
        QColor color;
        std::optional<PelkoSymbol> symbol;

        bool operator==(const Glyph&) const = default;
    };

    PelkoText() = default;
    /// With the automatic direction, the first letter decides.
    PelkoText(const QString& text, const PelkoFont& font, const QColor& color,
              Qt::LayoutDirection direction = Qt::LayoutDirectionAuto);
    explicit PelkoText(std::vector<PelkoTextRun> runs, Qt::LayoutDirection direction = Qt::LayoutDirectionAuto);

    double width() const { return size_.width() * scale_; }
    double height() const { return size_.height() * scale_; }
    QSizeF size() const { return size_ * scale_; }
    /// From the top to the first baseline.
    double ascent() const { return ascent_ * scale_; }
    /// What is shown, an ellipsis included.
    QString text() const;

    /// On one line of at most `width`: it shrinks down to `minimumScale`, then loses its end to an ellipsis.
    PelkoText fitted(double width, double minimumScale = 1) const;
    /// The same where it shares `room` with `other`: it may have half, and whatever the other leaves.
    PelkoText fittedBeside(const PelkoText& other, double room, double minimumScale) const;
    /// Broken into lines of at most `width`. Lines of right-to-left text are flush right, unless they are centred.
    PelkoText wrapped(double width, bool centersLines = false) const;

    /// Left and right mean just that, whatever the direction.
    QPointF topLeftIn(const QRectF& rect, Qt::Alignment alignment) const;
    void draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment) const;
    void draw(QPainter& painter, QPointF topLeft) const;

    /// The glyphs that `other` shows in the same place, then the rest; both as texts of this one's size.
    std::pair<PelkoText, PelkoText> splitAgainst(const PelkoText& other) const;

private:
    void layOut(std::optional<double> lineWidth, bool centersLines);
    PelkoText cutTo(qsizetype length) const;

    std::vector<PelkoTextRun> runs_;
    Qt::LayoutDirection direction_ = Qt::LayoutDirectionAuto;
    /// Fonts have whole sizes only, so the text is laid out large. This brings the fields below to points.
    double scale_ = 1;
    std::vector<Glyph> glyphs_;
    QSizeF size_{0, 0};
    double ascent_ = 0;
};

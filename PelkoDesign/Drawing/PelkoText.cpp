/*
 * Lays text out when it is made, then measures, shortens, wraps, splits and draws it from the
 * stored glyphs. Glyph positions are in the units of the layout, and scale_ brings them to points,
 * so shrinking needs no new layout. Cutting and wrapping do need one, which starts from runs_.
 */
#include "PelkoDesign/Drawing/PelkoText.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::StringLiterals;

PelkoText::PelkoText(const QString& text, const PelkoFont& font, const QColor& color, Qt::LayoutDirection direction)
    : PelkoText({{text, font, color}}, direction)
{}

PelkoText::PelkoText(std::vector<PelkoTextRun> runs, Qt::LayoutDirection direction)
    : runs_(std::move(runs))
    , direction_(direction)
{
    // A symbol takes the room of a letter that leaves the direction alone; its glyph is never drawn.
    for (PelkoTextRun& run : runs_) {
        if (run.symbol)
            run.text = u"\u2014"_s;
    }
    layOut(std::nullopt, false);
}

QString PelkoText::text() const
{
    QString text;
    for (const PelkoTextRun& run : runs_)
        text += run.text;
    return text;
}

PelkoText PelkoText::fitted(double width, double minimumScale) const
{
    // A width that was measured from this very text may have lost its last bits on the way.
    constexpr double tolerance = 1e-6;
    if (this->width() <= std::max(0.0, width) + tolerance)
        return *this;

    // A text 120 wide in a width of 90 shrinks to 0.75 if minimumScale allows it. With a minimum
    // of 0.8 it would still take 96, so it is cut until it is at most 112.5 wide before shrinking.
    const double shrink = std::max(minimumScale, width / this->width());
    const auto fits = [&](const PelkoText& text) { return text.width() * shrink <= width + tolerance; };
    PelkoText result = *this;
    if (!fits(result)) {
        // Stays the result if not even the ellipsis fits. There is a first run, since a text
        // without any has no width and has returned above.
        result = PelkoText({{{}, runs_.front().font}});
        // A binary search for the longest cut that fits, as each try costs a layout. It counts on
        // longer cuts being wider.
        for (qsizetype low = 0, high = text().size(); low < high;) {
            const qsizetype length = (low + high) / 2;
            if (PelkoText cut = cutTo(length); fits(cut)) {
                result = std::move(cut);
                low = length + 1;
            } else {
                high = length;
            }
        }
    }
    result.scale_ *= shrink;
    return result;
}

PelkoText PelkoText::fittedBeside(const PelkoText& other, double room, double minimumScale) const
{
    // In a room of 100, a neighbour of 30 leaves 70, while one of 80 still leaves this text its
    // half, 50.
    return fitted(std::max({0.0, room / 2, room - other.width()}), minimumScale);
}

PelkoText PelkoText::wrapped(double width, bool centersLines) const
{
    PelkoText result = *this;
    if (this->width() > width)
        result.layOut(std::max(0.0, width), centersLines);
    return result;
}

PelkoText PelkoText::cutTo(qsizetype length) const
{
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text());
    letters.setPosition(length);
    // A cut inside a grapheme moves back to its start, so that no accent or surrogate pair is torn
    // apart. From here on, left counts what is still to be kept of the runs ahead.
    qsizetype left = letters.isAtBoundary() ? length : std::max<qsizetype>(0, letters.toPreviousBoundary());

    std::vector<PelkoTextRun> kept;
    for (const PelkoTextRun& run : runs_) {
        if (left < run.text.size()) {
            // The ellipsis takes the font and colour of the run it cuts. A symbol that is cut goes
            // altogether, as the new run has none. With "Hello" and "World", a length of 7 gives
            // "Hello" and "Wo…".
            kept.push_back({run.text.left(left) + u'…', run.font, run.color});
            break;
        }
        kept.push_back(run);
        left -= run.text.size();
    }
    return PelkoText(std::move(kept), direction_);
}

QPointF PelkoText::topLeftIn(const QRectF& rect, Qt::Alignment alignment) const
{
    const auto share = [alignment](Qt::AlignmentFlag middle, Qt::AlignmentFlag far) {
        return alignment.testFlag(middle) ? 0.5 : double(alignment.testFlag(far));
    };
    // A text larger than the rectangle gets a negative offset, so a centred one sticks out equally
    // on both sides.
    return {rect.left() + share(Qt::AlignHCenter, Qt::AlignRight) * (rect.width() - width()),
            rect.top() + share(Qt::AlignVCenter, Qt::AlignBottom) * (rect.height() - height())};
}

void PelkoText::draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment) const
{
    draw(painter, topLeftIn(rect, alignment));
}

void PelkoText::draw(QPainter& painter, QPointF topLeft) const
{
    painter.save();
    painter.translate(topLeft);
    painter.scale(scale_, scale_);
    for (auto next = glyphs_.begin(); next != glyphs_.end();) {
        const Glyph& first = *next;
        if (first.symbol) {
            const double size = first.font.pixelSize();
            // The position is on the baseline and y grows downwards, so the centre lies half the
            // size to the right and half a capital's height up.
            const QPointF center = first.position + QPointF(size, -first.font.capHeight()) / 2;
            pelkoDrawSymbol(painter, *first.symbol, center, size, first.color);
            ++next;
            continue;
        }
        QList<quint32> indexes;
        QList<QPointF> positions;
        // A glyph run has one font and the painter one pen, so a run ends where either changes or
        // a symbol comes.
        for (; next != glyphs_.end() && !next->symbol && next->font == first.font && next->color == first.color;
             ++next) {
            indexes << next->index;
            positions << next->position;
        }
        QGlyphRun run;
        run.setRawFont(first.font);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        painter.setPen(first.color);
        painter.drawGlyphRun({}, run);
    }
    painter.restore();
}

// Positions compare only at equal scales; otherwise nothing is shared. Both parts are full copies
// that lose glyphs but keep size and runs, so drawn at the same point they make up the whole, and
// text() still returns all of it.
std::pair<PelkoText, PelkoText> PelkoText::splitAgainst(const PelkoText& other) const
{
    const auto isShared = [&](const Glyph& glyph) {
        return scale_ == other.scale_ && std::ranges::find(other.glyphs_, glyph) != other.glyphs_.end();
    };
    std::pair parts(*this, *this);
    std::erase_if(parts.first.glyphs_, std::not_fn(isShared));
    std::erase_if(parts.second.glyphs_, isShared);
    return parts;
}

/*
 * Turns lines of text into inks, as outlines for plain glyphs and as images for coloured ones.
 * addLine sets a line at the font's reference size, and addRun then places its glyphs in points.
 * The results pile up over the calls until inks hands them out, so the lines have to be added
 * first.
 */
#include "Fennimor/Rendering/Figures/Lettering.h"

#include "Fennimor/Rendering/Raster/Sprite.h"

#include <QCache>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace Fennimor {
namespace {

bool hasColorGlyphs(const QRawFont& font)
{
    // Fonts with colour bitmaps have a CBLC table, and those with layered colour outlines a CPAL
    // palette. A plain outline would lose these colours.
    return !font.fontTable("CBLC").isEmpty() || !font.fontTable("CPAL").isEmpty();
}

/// Placed from the start of its baseline.
Sprite colorGlyph(const QRawFont& font, quint32 glyph)
{
    // One cache per thread needs no lock.
    thread_local QCache<std::pair<QString, quint32>, Sprite> recent;
    const std::pair key(font.familyName(), glyph);
    if (const Sprite* known = recent.object(key))
        return *known;

    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes({glyph});
    run.setPositions({QPointF()});
    const int em = qRound(font.pixelSize());
    // With an em of 40 the cell reaches from 20 left of the start to 60 right of it, and from 60
    // above the baseline to 20 below.
    Sprite cell = Sprite::clear({-em / 2, -3 * em / 2, 2 * em, 2 * em});
    cell.paint(1, [&](QPainter& painter) { painter.drawGlyphRun({}, run); });
    cell = cell.trimmed();
    // The cache owns the new Sprite and may delete it later, so callers get a copy.
    recent.insert(key, new Sprite(cell));
    return cell;
}

} // namespace

Lettering::Lettering(const MarkFont& font)
    : font_(font)
{}

QString Lettering::withPlainBlanks(QString line)
{
    // Both typeset and width go through here, so a tab is four blanks wide in either.
    return line.replace(u'\t', u"    "_s).replace(QChar::LineSeparator, u' ');
}

std::unique_ptr<QTextLayout> Lettering::typeset(const QString& line, const MarkFont& font)
{
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    auto layout = std::make_unique<QTextLayout>(withPlainBlanks(line), font.reference());
    layout->setTextOption(option);
    layout->beginLayout();
    // One line takes the whole text, since wrapping is off.
    layout->createLine();
    layout->endLayout();
    return layout;
}

double Lettering::width(const QString& line, const MarkFont& font)
{
    return QFontMetricsF(font.reference()).horizontalAdvance(withPlainBlanks(line)) * font.referenceScale();
}

void Lettering::addLine(const QString& line, Point baseline)
{
    if (line.isEmpty())
        return;
    const std::unique_ptr<QTextLayout> layout = typeset(line, font_);
    const QTextLine set = layout->lineAt(0);

    QTransform toPoints = QTransform::fromTranslate(baseline.x, baseline.y);
    // The last step added applies first. With an ascent of 80, a scale of 0.5 and a baseline at y
    // = 100, the line's top at 0 moves to -80, shrinks to -40 and ends at 60.
    toPoints.scale(font_.referenceScale(), font_.referenceScale()).translate(0, -set.ascent());
    const QList<QGlyphRun> runs = set.glyphRuns();
    for (const QGlyphRun& run : runs)
        addRun(run, toPoints);
}

void Lettering::addRun(const QGlyphRun& run, const QTransform& toPoints)
{
    const QRawFont font = run.rawFont();
    const bool isColored = hasColorGlyphs(font);
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype index = 0; index < glyphs.size(); ++index) {
        // The glyph's position in the line applies before the way to points.
        const QTransform place = QTransform::fromTranslate(positions[index].x(), positions[index].y()) * toPoints;
        if (!isColored)
            outlines_.push_back(place.map(font.pathForGlyph(glyphs[index])));
        else if (const Sprite glyph = colorGlyph(font, glyphs[index]); !glyph.isNull())
            emoji_.push_back({glyph.image, place.mapRect(QRectF(glyph.rect()))});
    }
}

std::vector<Ink> Lettering::inks(const RGBAColor& color) const
{
    std::vector<Ink> inks{Shape{outlines_, color}};
    inks.insert(inks.end(), emoji_.begin(), emoji_.end());
    return inks;
}

} // namespace Fennimor

// How a PelkoText turns its runs into placed glyphs.

#include "PelkoDesign/Drawing/PelkoText.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// Sizes come out right to a sixteenth of a point, but no font grows beyond what the rasteriser measures well.
double enlargementFor(const std::vector<PelkoTextRun>& runs)
{
    constexpr double finest = 16;
    constexpr double largestFont = 256;

    // The largest font sets one factor for all runs, because they are laid out together. With
    // sizes 12 and 40, 256 / 12 leaves the factor at 16, then 256 / 40 lowers it to 6.4. Sizes
    // below 1 count as 1, which also keeps a zero out of the division.
    double factor = finest;
    for (const PelkoTextRun& run : runs)
        factor = std::min(factor, largestFont / std::max(1.0, run.font.size));
    return factor;
}

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool padsDigits(const PelkoFont& font)
{
    return font.monospacedDigits && !font.monospaced;
}

/// Qt cannot switch a font's tabular digits on, so each digit is given the width of the zero.
void addFormats(QList<QTextLayout::FormatRange>& formats, int start, const PelkoTextRun& run, const QFont& font)
{
    QTextCharFormat format;
    format.setFont(font);
    // This range covers the whole run. The digit ranges appended after it overlap it and override
    // it for one character each.
    formats.append({start, int(run.text.size()), format});
    if (!padsDigits(run.font))
        return;

    const QFontMetricsF metrics(font);
    // Kerning would change the gap between some pairs of digits and undo the equal widths.
    format.setFontKerning(false);
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    for (int index = 0; index < run.text.size(); ++index) {
        if (!isDigit(run.text[index]))
            continue;
        // The spacing is added after the digit: if the zero is 9 wide and the one is 6, a "1" gets
        // 3 more.
        format.setFontLetterSpacing(metrics.horizontalAdvance(u'0') - metrics.horizontalAdvance(run.text[index]));
        formats.append({start + index, 1, format});
    }
}

/// How far a padded digit moves to stand in the middle of its room.
double centeringShift(const QRawFont& font, quint32 glyph)
{
    // A shaped run holds glyph numbers and no characters, so a digit is recognised by its glyph in
    // the same font. With a zero 9 wide and a one 6 wide, the "1" moves right by 1.5, half of its
    // padding.
    const QList<quint32> digits = font.glyphIndexesForString(u"0123456789"_s);
    if (!digits.contains(glyph))
        return 0;
    const QList<QPointF> advances = font.advancesForGlyphIndexes({digits.first(), glyph});
    return (advances[0].x() - advances[1].x()) / 2;
}

void addGlyphs(std::vector<PelkoText::Glyph>& glyphs, const PelkoTextRun& run, const QGlyphRun& shaped, QPointF offset)
{
    const QRawFont font = shaped.rawFont();
    const QList<quint32> indexes = shaped.glyphIndexes();
    const QList<QPointF> positions = shaped.positions();
    for (qsizetype at = 0; at < indexes.size(); ++at) {
        const QPointF shift(padsDigits(run.font) ? centeringShift(font, indexes[at]) : 0, 0);
        glyphs.push_back({font, indexes[at], positions[at] + offset + shift, run.color, run.symbol});
    }
}

std::vector<QTextLine> breakLines(QTextLayout& layout, std::optional<double> lineWidth)
{
    constexpr double unlimited = 1e6;

    std::vector<QTextLine> lines;
    layout.beginLayout();
    // Each line needs its width before the next is created, since that decides where the next one
    // begins. The lines refer to `layout` and must not outlive it.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth.value_or(unlimited));
        lines.push_back(line);
    }
    layout.endLayout();
    return lines;
}

} // namespace

// Works in enlarged units throughout: `glyphs_`, `size_` and `ascent_` stay enlarged, and `scale_`
// is the factor back. Runs are found by counting characters, so `text()` must be the runs joined
// in order.
void PelkoText::layOut(std::optional<double> lineWidth, bool centersLines)
{
    const double factor = enlargementFor(runs_);
    scale_ = 1 / factor;

    // The line's height comes from the fonts that were asked for, so that a fallback font cannot move the baseline.
    QList<QTextLayout::FormatRange> formats;
    double descent = 0;
    ascent_ = 0;
    for (int start = 0; const PelkoTextRun& run : runs_) {
        const QFont font = run.font.enlarged(factor);
        ascent_ = std::max(ascent_, QFontMetricsF(font).ascent());
        descent = std::max(descent, QFontMetricsF(font).descent());
        addFormats(formats, start, run, font);
        start += int(run.text.size());
    }

    // Swapping one character for one keeps the offsets of the runs valid.
    const QString whole = text().replace(u'\n', u' ');
    const bool isRightToLeft =
        direction_ == Qt::LayoutDirectionAuto ? whole.isRightToLeft() : direction_ == Qt::RightToLeft;
    // Lines stay at the absolute left even in right-to-left text, because the slack is shared out
    // by hand below. Otherwise an unwrapped line would land at the far end of its million-wide
    // room.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(isRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(lineWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    QTextLayout layout(whole);
    // Keeps the shaping after `endLayout`, for the `glyphRuns` calls below.
    layout.setCacheEnabled(true);
    layout.setTextOption(option);
    layout.setFormats(formats);
    const auto lines = breakLines(layout, lineWidth ? std::optional(*lineWidth * factor) : std::nullopt);

    size_ = {0, 0};
    for (const QTextLine& line : lines)
        size_.setWidth(std::max(size_.width(), line.naturalTextWidth()));
    // If the widest line is 200 and this one 120, the slack of 80 moves it by 40 when centred, by
    // 80 in right-to-left text and by 0 otherwise. Centring wins over direction.
    const double slackShare = centersLines ? 0.5 : double(isRightToLeft);

    glyphs_.clear();
    for (const QTextLine& line : lines) {
        // Every line still sits at the layout's origin, with its baseline at its own ascent.
        // Taking that off and adding `ascent_` puts the baseline where the requested fonts want
        // it: 160 against a fallback's 170 lifts the glyphs by 10.
        const QPointF offset(slackShare * (size_.width() - line.naturalTextWidth()),
                             size_.height() + ascent_ - line.ascent());
        for (int start = 0; const PelkoTextRun& run : runs_) {
            // The part of the run on this line: a run over 5 to 9 and a line over 3 to 8 share 5
            // to 8. Without overlap `glyphRuns` must not be called, as it takes a negative length
            // to mean the whole line.
            const int from = std::max(start, line.textStart());
            start += int(run.text.size());
            const int to = std::min(start, line.textStart() + line.textLength());
            for (const QGlyphRun& shaped : from < to ? line.glyphRuns(from, to - from) : QList<QGlyphRun>())
                addGlyphs(glyphs_, run, shaped, offset);
        }
        size_.rheight() += ascent_ + descent;
    }
}

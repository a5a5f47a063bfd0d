/*
 * Prepares the labels of a time row once and chooses at each width which of them fit. Distances
 * are kept from the start of the window until the moment of painting, so the choice of labels
 * knows nothing of the direction of reading. The estimated widths made in the constructor decide
 * about collisions, and the drawn text has no say in them.
 */
#include "PelkoDesign/Charts/PelkoTimeAxis.h"

#include "PelkoDesign/Charts/PelkoChartDrawing.h"
#include "PelkoDesign/Drawing/PelkoText.h"
#include "PelkoDesign/Locale/PelkoStrings.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Of the font's size.
constexpr double rowHeight = 1.4;
constexpr double halfCharacter = 0.31;
constexpr double semiboldAllowance = 0.1;
constexpr double labelGap = 0.8;

// Goes by the number of characters, without measuring glyphs. Five characters at size 11 give
// 17.05 plus the margin, thus 19.05.
double estimatedHalfWidth(const QString& text, const PelkoFont& font)
{
    constexpr double margin = 2;
    return pelkoCharacterCount(text) * font.size * halfCharacter + margin;
}

// In a row of 240, a label with a half width of 15 at 235 moves to 225. If the row is narrower
// than the label, the far end is kept inside and the start sticks out.
double centerInside(PelkoTimeAxis::Entry entry, double width)
{
    return std::min(width - entry.halfWidth, std::max(entry.x, entry.halfWidth));
}

} // namespace

PelkoTimeAxis::PelkoTimeAxis(const PelkoSeriesModel& model, const PelkoEnvironment& environment, const PelkoFont& font)
    : window_(model.window())
    , font_(font)
{
    const PelkoLocale locale = pelkoFormattingLocale(environment.locale);
    for (const PelkoDate date : model.tickDates(environment.calendar)) {
        const QString text = PelkoSeriesModel::shortTimeText(date, locale, environment.calendar);
        ticks_.push_back({date, text, estimatedHalfWidth(text, font)});
    }
    if (model.showsNow()) {
        const QString text = pelkoLocalizedString(u"now"_s, environment.locale);
        // Semibold glyphs are wider than the estimate assumes.
        now_ = Label{model.now, text, estimatedHalfWidth(text, font) + font.size * semiboldAllowance};
    }
}

// Take a width of 240, a gap of 8.8 and entries of half width 19 at 0, 60, 120, 180 and 240. The
// first and last would leave the row, so the middle three are shown. A `now` at 130 with half
// width 15 needs a distance of 42.8, which removes 120 and leaves 60 and 180.
std::vector<size_t> PelkoTimeAxis::placeAxisLabels(const std::vector<Entry>& entries, std::optional<Entry> now,
                                                   double width, double gap)
{
    // Indexes are sorted in place of the entries, since the result must refer to the caller's
    // order. For equal places the earlier entry wins.
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](size_t index) { return entries[index].x; });

    // Compares with the place after pushing inside, where `draw` puts the label.
    const auto coversNow = [&](Entry entry) {
        return now && std::abs(entry.x - centerInside(*now, width)) < entry.halfWidth + gap + now->halfWidth;
    };
    std::vector<size_t> shown;
    double freeFrom = 0;
    for (const size_t index : order) {
        const Entry entry = entries[index];
        // An entry that is left out does not move `freeFrom`, so it takes no room from the next
        // one.
        if (entry.x - entry.halfWidth < freeFrom || entry.x + entry.halfWidth > width || coversNow(entry))
            continue;
        shown.push_back(index);
        freeFrom = entry.x + entry.halfWidth + gap;
    }
    return shown;
}

double PelkoTimeAxis::height() const
{
    return font_.size * rowHeight;
}

int PelkoTimeAxis::ticksCrossed(PelkoDate date) const
{
    return int(std::ranges::count_if(ticks_, [date](const Label& tick) { return pelkoIsAtOrBefore(tick.date, date); }));
}

void PelkoTimeAxis::draw(QPainter& painter, const QRectF& row, const PelkoEnvironment& environment) const
{
    const auto entryOf = [&](const Label& label) {
        return Entry{window_.fractionOf(label.date) * row.width(), label.halfWidth};
    };
    // The places mirror with the curve; the glyphs must not.
    const auto drawAt = [&](const PelkoText& text, double x) {
        const double center = environment.isRightToLeft() ? row.right() - x : row.left() + x;
        // The rectangle has no width, so the text is centred on the place itself.
        text.draw(painter, {center, row.top(), 0, row.height()}, Qt::AlignCenter);
    };

    std::vector<Entry> entries;
    // Keeps the order of `ticks_`, so an index from `placeAxisLabels` is valid for both.
    std::ranges::transform(ticks_, std::back_inserter(entries), entryOf);
    const auto now = now_ ? std::optional(entryOf(*now_)) : std::nullopt;
    for (const size_t index : placeAxisLabels(entries, now, row.width(), font_.size * labelGap)) {
        drawAt({ticks_[index].text, font_.withMonospacedDigits(), environment.color(PelkoColors::secondary)},
               entries[index].x);
    }
    if (now) {
        drawAt({now_->text, font_.withWeight(QFont::DemiBold), environment.color(environment.foreground)},
               centerInside(*now, row.width()));
    }
}

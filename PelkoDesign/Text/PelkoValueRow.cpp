/*
 * Builds a row of one to three texts, measures it and paints it on a shared baseline. The
 * constructor puts the pieces in visual order and remembers where the number is, because fit()
 * shrinks only that piece and paint() draws it through the caller's transition. fit() changes the
 * row itself, so size() and paint() reflect it only when they are called afterwards.
 */
#include "PelkoDesign/Text/PelkoValueRow.h"

#include "PelkoDesign/Locale/PelkoStrings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double spacing = PelkoTokens::Space::xxs;
constexpr double smallestSideText = 12;
constexpr double markOfNumber = 0.45;
constexpr double unitOfNumber = 1.0 / 3;

} // namespace

PelkoFont pelkoNumberFont(double points)
{
    return {.size = points, .weight = QFont::Medium, .monospaced = true};
}

PelkoValueRow::PelkoValueRow(const QString& value, const std::optional<QString>& unit, PelkoTokens::Reading size,
                             bool approx, const PelkoEnvironment& environment)
{
    const double points = environment.points(size);
    if (approx) {
        const PelkoFont font{.size = std::max(smallestSideText, markOfNumber * points), .monospaced = true};
        pieces_.emplace_back(u"≈"_s, font, environment.quietText());
    }
    numberIndex_ = pieces_.size();
    pieces_.emplace_back(isolatedAsLeftToRight(value, unit), pelkoNumberFont(points),
                         environment.color(environment.foreground));
    if (!unit)
        return;
    // At 44 points the unit gets about 14.7; at 20 a third would be 6.7, so the minimum of 12
    // holds.
    pieces_.emplace_back(*unit, PelkoFont{std::max(smallestSideText, unitOfNumber * points)}, environment.quietText());
    if (containsRightToLeftScript(*unit)) {
        std::ranges::reverse(pieces_);
        // The number is second after the reversal, with or without the mark: unit, number, mark or
        // unit, number.
        numberIndex_ = 1;
    }
}

QSizeF PelkoValueRow::size() const
{
    // Starts one gap below zero because the loop adds a gap before the first piece too. Three
    // pieces thus get two gaps.
    double width = -spacing;
    double descent = 0;
    for (const PelkoText& piece : pieces_) {
        width += spacing + piece.width();
        descent = std::max(descent, piece.height() - piece.ascent());
    }
    return {width, ascent() + descent};
}

void PelkoValueRow::fit(double width, double minimumScale)
{
    PelkoText& number = pieces_[numberIndex_];
    // The number gets what the other pieces and the gaps leave. If the row is 120 wide, 80 of it
    // the number, a width of 100 leaves 60.
    number = number.fitted(width - (size().width() - number.width()), minimumScale);
}

void PelkoValueRow::paint(QPainter& painter, QPointF topLeft, PelkoTextTransition& numberMotion) const
{
    QPointF baseline = topLeft + QPointF(0, ascent());
    for (size_t index = 0; index < pieces_.size(); ++index) {
        const PelkoText& piece = pieces_[index];
        const QPointF corner = baseline - QPointF(0, piece.ascent());
        if (index == numberIndex_)
            numberMotion.paint(painter, piece, corner);
        else
            piece.draw(painter, corner);
        baseline.rx() += piece.width() + spacing;
    }
}

double PelkoValueRow::ascent() const
{
    // There is a largest element to dereference because the constructor always adds the number.
    return std::ranges::max_element(pieces_, {}, &PelkoText::ascent)->ascent();
}

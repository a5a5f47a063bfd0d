/*
 * Draws one text, wrapped or shortened to the width at hand. Measuring and painting both take
 * their text from fittedText() and their line height from strut(), so the space asked for matches
 * what is drawn.
 */
#include "PelkoDesign/Gallery/Label.h"

using namespace Qt::StringLiterals;

namespace PelkoGallery {

Label::Label(Values values, QWidget* parent)
    : PelkoTextView(parent)
    , values_(std::move(values))
{
    // Keeps the full text, even where the shown one has lost its middle.
    setAccessibleName(values_.text);
}

PelkoText Label::fittedText(double width, const PelkoEnvironment& environment) const
{
    PelkoFont font = values_.font.value_or(PelkoFont::of(values_.style, environment));
    if (values_.isBold)
        font.weight = QFont::Bold;
    const auto laidOut = [&](const QString& text) { return PelkoText(text, font, environment.color(values_.color)); };

    const PelkoText whole = laidOut(values_.text);
    if (!values_.truncatesMiddle || whole.width() <= width)
        return whole.wrapped(width);

    // An odd letter goes to the left part: five letters of "abcdefgh" give "abc…gh".
    const auto keeping = [&](qsizetype letters) {
        return laidOut(values_.text.left(letters - letters / 2) + u'…' + values_.text.right(letters / 2));
    };
    // Binary search between a count taken to fit and one taken to be too wide. If six letters of
    // ten fit, it tries 5, 7 and 6. If none do, the ellipsis alone remains.
    qsizetype fitting = 0;
    for (qsizetype tooMany = values_.text.size(); tooMany - fitting > 1;) {
        const qsizetype letters = (fitting + tooMany) / 2;
        (keeping(letters).width() <= width ? fitting : tooMany) = letters;
    }
    return keeping(fitting);
}

QSizeF Label::contentSize(double width, const PelkoEnvironment& environment) const
{
    const PelkoText text = fittedText(width, environment);
    return {text.width(), strut(text, environment).height()};
}

void Label::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    const PelkoText text = fittedText(width(), environment);
    const PelkoText line = strut(text, environment);
    // A strut ascent of 20 against an own ascent of 14 moves the text down by 6, onto the strut's
    // baseline.
    text.draw(painter, placed({text.width(), line.height()}, bounds()) + QPointF(0, line.ascent() - text.ascent()));
}

PelkoText Label::strut(const PelkoText& own, const PelkoEnvironment& environment) const
{
    if (!values_.beside)
        return own;
    // Serves for its metrics and is not drawn, so it needs no colour.
    return {u"0"_s, {.size = environment.points(*values_.beside), .weight = QFont::Medium, .monospaced = true}, {}};
}

} // namespace PelkoGallery

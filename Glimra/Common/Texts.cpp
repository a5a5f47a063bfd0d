/*
 * Builds small pieces of interface text: direction isolates, dimensions and literal tooltips.
 */
#include "Glimra/Common/Texts.h"

#include "Fennimor/Geometry/Rounding.h"

using namespace Qt::StringLiterals;

namespace Glimra {

namespace {

// Closes either kind of isolate; without it the isolation would run on into text appended later.
constexpr QChar popDirectionalIsolate(0x2069);

} // namespace

QString leftToRight(const QString& text)
{
    constexpr QChar leftToRightIsolate(0x2066);
    return leftToRightIsolate + text + popDirectionalIsolate;
}

QString firstStrongIsolate(const QString& text)
{
    constexpr QChar isolate(0x2068);
    return isolate + text + popDirectionalIsolate;
}

QString dimensionText(double width, double height)
{
    using Fennimor::saturatingRound;
    return u"%1 × %2"_s.arg(saturatingRound<qint64>(width)).arg(saturatingRound<qint64>(height));
}

QString plainToolTip(const QString& text)
{
    // Escaping keeps `<` and `&` literal, and `pre` keeps line breaks and runs of spaces.
    return u"<p style='white-space: pre'>%1</p>"_s.arg(text.toHtmlEscaped());
}

} // namespace Glimra

/*
 * Turns a text style into a font description, and that into a QFont of whole pixels. The size
 * stays a fraction until enlarged rounds it, so a larger factor loses less: 12.4 becomes 12 at a
 * factor of 1, but 124 at 10.
 */
#include "PelkoDesign/Drawing/PelkoFont.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;
using PelkoTokens::TextStyle;

namespace {

double baseSize(TextStyle style)
{
    switch (style) {
    case TextStyle::largeTitle:
        return 26;
    case TextStyle::title:
        return 22;
    case TextStyle::title2:
        return 17;
    case TextStyle::title3:
        return 15;
    case TextStyle::headline:
    case TextStyle::body:
        return 13;
    case TextStyle::callout:
        return 12;
    case TextStyle::subheadline:
        return 11;
    case TextStyle::footnote:
    case TextStyle::caption:
    case TextStyle::caption2:
        break;
    }
    return 10;
}

} // namespace

PelkoFont PelkoFont::of(TextStyle style, const PelkoEnvironment& environment)
{
    return {environment.scaled(baseSize(style), style), style == TextStyle::headline ? QFont::Bold : QFont::Normal};
}

QFont PelkoFont::enlarged(double factor) const
{
    QFont font(monospaced ? QStringList{u"JetBrains Mono"_s, u"monospace"_s}
                          : QStringList{u"Inter"_s, QGuiApplication::font().family()});
    // QFont takes only pixel sizes above 0. The comparison also sends a NaN to 1, since it is
    // false for one.
    font.setPixelSize(size * factor >= 1 ? qRound(size * factor) : 1);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

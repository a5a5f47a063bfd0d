#include "Fennimor/Rendering/MarkFont.h"

#include "Fennimor/Fonts.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Fennimor {
namespace {

/// Fine enough for any zoom, and about the size that colour emoji come in.
constexpr int referenceSize = 128;

QFont::Weight nearestWeight(double weight)
{
    using Step = std::pair<double, QFont::Weight>;
    constexpr std::array<Step, 9> steps{{
        {-0.8, QFont::Thin},
        {-0.6, QFont::ExtraLight},
        {-0.4, QFont::Light},
        {0, QFont::Normal},
        {0.23, QFont::Medium},
        {MarkFont::semibold, QFont::DemiBold},
        {MarkFont::bold, QFont::Bold},
        {MarkFont::heavy, QFont::ExtraBold},
        {0.62, QFont::Black},
    }};
    return std::ranges::min(steps, {}, [weight](const Step& step) { return std::abs(step.first - weight); }).second;
}

} // namespace

QFont MarkFont::reference() const
{
    // Unless it is named, the emoji font loses to any text font that has a few faces in black and white.
    QFont font(QStringList{Fonts::systemFamily(), u"Noto Color Emoji"_s});
    font.setPixelSize(referenceSize);
    font.setWeight(nearestWeight(weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double MarkFont::referenceScale() const
{
    return size / referenceSize;
}

double MarkFont::ascent() const
{
    return QFontMetricsF(reference()).ascent() * referenceScale();
}

double MarkFont::descent() const
{
    return QFontMetricsF(reference()).descent() * referenceScale();
}

double MarkFont::leading() const
{
    // The font's own can come out below zero, from rounding its ascent and descent up.
    return std::max(QFontMetricsF(reference()).leading(), 0.0) * referenceScale();
}

} // namespace Fennimor

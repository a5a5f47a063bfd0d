/*
 * Shows a number of seconds as whole minutes, with hours from 60 minutes on. parts() does the
 * splitting for both spoken() and text(), so what is read out matches what is shown. text() sets
 * the parts as large numbers with small units; lineSize() measures that at full size, and
 * paintLine() shrinks it to the area it gets. The digits roll on changes of step, not of the
 * seconds themselves.
 */
#include "PelkoDesign/Text/PelkoDuration.h"

#include "PelkoDesign/Locale/PelkoStrings.h"
#include "PelkoDesign/Text/PelkoValueRow.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double secondsPerMinute = 60;
constexpr double minutesPerHour = 60;

// The fixed format keeps large numbers in plain digits: the default one would turn 1000000 into
// 1e+06.
QString digits(double wholeNumber)
{
    return QString::number(wholeNumber, 'f', 0);
}

} // namespace

PelkoDuration::PelkoDuration(Values values, QWidget* parent)
    : PelkoCaptionedView(parent)
{
    setValues(std::move(values));
}

void PelkoDuration::setValues(Values values)
{
    values_ = std::move(values);
    setCaption(values_.label);
    motion_.setOptionalNumber(values_.step);
    valuesChanged();
}

std::vector<PelkoDuration::Part> PelkoDuration::parts(const PelkoLocale& locale, double seconds)
{
    // The test for finite values has to be explicit, because infinity is not caught by the
    // comparison with 0.
    if (!std::isfinite(seconds) || seconds <= 0)
        seconds = 0;
    // Counted in doubles, which no duration overflows.
    const double minutes = std::floor(seconds / secondsPerMinute);
    const QString minuteWord = pelkoLocalizedString(u"min"_s, locale);
    // Rounded down, so 3599 seconds are still 59 minutes. Less than a minute, but more than
    // nothing, becomes "<1", which keeps 30 seconds apart from a true 0.
    if (minutes < minutesPerHour)
        return {{minutes == 0 && seconds > 0 ? u"<1"_s : digits(minutes), minuteWord}};
    // The minutes are padded to two digits only after hours: 3900 seconds are 65 minutes, and so 1
    // h 05 min.
    return {{digits(std::floor(minutes / minutesPerHour)), pelkoLocalizedString(u"h"_s, locale)},
            {digits(std::fmod(minutes, minutesPerHour)).rightJustified(2, u'0'), minuteWord}};
}

QString PelkoDuration::spoken(const PelkoLocale& locale, double seconds)
{
    QStringList words;
    for (const Part& part : parts(locale, seconds))
        words << part.number << part.unit;
    return words.join(u' ');
}

QString PelkoDuration::spokenValue() const
{
    return spoken(environment().locale, values_.seconds);
}

QColor PelkoDuration::captionColor(const PelkoEnvironment& environment) const
{
    return environment.color(PelkoColors::secondary);
}

QSizeF PelkoDuration::lineSize(const PelkoEnvironment& environment) const
{
    return text(environment).size();
}

void PelkoDuration::paintLine(QPainter& painter, const QRectF& area, const PelkoEnvironment& environment)
{
    constexpr double minimumScale = 0.5;

    // Fitted before it is placed, because placed() needs the final size.
    const PelkoText fitted = text(environment).fitted(area.width(), minimumScale);
    motion_.paint(painter, fitted, placed(fitted.size(), area));
}

PelkoText PelkoDuration::text(const PelkoEnvironment& environment) const
{
    constexpr double smallestUnit = 13;
    constexpr QChar thinSpace(0x2009);

    const double points = environment.points(values_.size);
    // A third of the number's size, but no smaller than 13: 48 points give 16, and 30 points give
    // 13 instead of 10.
    const PelkoFont unitFont{std::max(smallestUnit, points / 3)};
    const QColor foreground = environment.color(environment.foreground);
    const std::vector<Part> shown = parts(environment.locale, values_.seconds);

    std::vector<PelkoTextRun> runs;
    for (const Part& part : shown) {
        // An ordinary space parts hours from minutes, while the thin space below holds each number
        // closer to its own unit.
        if (!runs.empty())
            runs.push_back({u" "_s, unitFont, foreground});
        runs.push_back({isolatedAsLeftToRight(part.number, part.unit), pelkoNumberFont(points), foreground});
        runs.push_back({thinSpace + part.unit, unitFont, environment.color(PelkoColors::secondary)});
    }
    // The direction follows the script of the translated unit, not the widget's layout. parts()
    // returns at least one part, so there is a last one to ask.
    return PelkoText(std::move(runs), containsRightToLeftScript(shown.back().unit) ? Qt::RightToLeft : Qt::LeftToRight);
}

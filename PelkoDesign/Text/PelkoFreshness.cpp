/*
 * Builds one line from the time of an update and its source, and adds a warning once the value is
 * too old. refresh() drives it: it stores the present in now_, sets the timer for the next minute
 * and starts a transition if the shown time or the warning has changed. Size, painting and speech
 * all go through content(), which reads now_ and not the clock, so they agree until the next
 * refresh.
 */
#include "PelkoDesign/Text/PelkoFreshness.h"

#include "PelkoDesign/Locale/PelkoFormats.h"
#include "PelkoDesign/Locale/PelkoStrings.h"

#include <utility>

using namespace Qt::StringLiterals;

PelkoFreshness::PelkoFreshness(Values values, QWidget* parent)
    : PelkoTextView(parent)
    , nextMinute_(new QTimer(this))
{
    // Each refresh sets the timer anew from the clock, so that delays do not add up as they could
    // with a repeating one.
    nextMinute_->setSingleShot(true);
    nextMinute_->setTimerType(Qt::PreciseTimer);
    connect(nextMinute_, &QTimer::timeout, this, &PelkoFreshness::refresh);
    setValues(std::move(values));
}

void PelkoFreshness::setValues(Values values)
{
    values_ = std::move(values);
    refresh();
}

QString PelkoFreshness::dateText(PelkoDate updated, PelkoDate now, const PelkoLocale& locale,
                                 const PelkoCalendar& calendar)
{
    if (calendar.isSameDay(updated, now))
        return pelkoDateText(updated, PelkoDateFields::time, locale, calendar);
    // The calendar year counts, not the distance: on 1 January, a value from the day before is
    // shown with its year.
    const bool isSameYear = calendar.year(updated) == calendar.year(now);
    return pelkoDateText(updated, isSameYear ? PelkoDateFields::dayAndTime : PelkoDateFields::yearDayAndTime, locale,
                         calendar);
}

QString PelkoFreshness::spokenLabel() const
{
    QString text;
    for (const PelkoTextRun& run : content(environment()))
        text += run.text;
    // The warning symbol is a run without text, so a stale line would otherwise begin with the
    // space that follows the symbol.
    return text.trimmed();
}

void PelkoFreshness::showEvent(QShowEvent* /*event*/)
{
    // The clock was not followed while the line was hidden, so now_ may be old. Qt already counts
    // the widget as visible here, which lets refresh() start the timer.
    refresh();
}

void PelkoFreshness::hideEvent(QHideEvent* /*event*/)
{
    nextMinute_->stop();
}

QSizeF PelkoFreshness::contentSize(double width, const PelkoEnvironment& environment) const
{
    return PelkoText(content(environment)).wrapped(width).size();
}

void PelkoFreshness::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    // Wrapped to a width just as in contentSize(), so that the lines break as they were measured
    // when both widths are the same.
    const PelkoText text = PelkoText(content(environment)).wrapped(width());
    motion_.paint(painter, text, placed(text.size(), bounds()));
}

// An age equal to the limit is not yet stale. As now_ moves on with the minute, the warning can
// come late: with a limit of 60 seconds, a value from 12:00:30 is marked at 12:02:00 unless
// something else refreshes the line sooner.
PelkoFreshness::Moment PelkoFreshness::moment(const PelkoEnvironment& environment) const
{
    return {dateText(values_.updated, now_, pelkoFormattingLocale(environment.locale), environment.calendar),
            (now_ - values_.updated).count() > values_.staleAfter};
}

std::vector<PelkoTextRun> PelkoFreshness::content(const PelkoEnvironment& environment) const
{
    const PelkoFont font = PelkoFont::of(PelkoTokens::TextStyle::caption, environment);
    const QColor secondary = environment.color(PelkoColors::secondary);
    const QString dot = u" · "_s;

    const auto [shown, stale] = moment(environment);
    const QString key = values_.verb == Verb::checked ? u"Checked %@"_s : u"Updated %@"_s;
    const QString line = pelkoLocalizedString(key, environment.locale, {shown}) + dot + isolated(values_.source);
    if (!stale)
        return {{line, font, secondary}};
    return {{{}, font, environment.color(PelkoColors::orange), PelkoSymbol::exclamationmarkTriangleFill},
            {u' ' + line + dot, font, secondary},
            {pelkoLocalizedString(u"out of date"_s, environment.locale), font.withWeight(QFont::Bold),
             environment.color(PelkoColors::primary)}};
}

void PelkoFreshness::refresh()
{
    using namespace std::chrono;
    using Style = PelkoTextTransition::Style;

    now_ = values_.fixedNow.value_or(pelkoNow());
    // Waits for the next full minute: at 12:34:20.5 that is 39500 milliseconds. Rounded up,
    // because firing a fraction too early would show the old minute again.
    if (values_.fixedNow || !isVisible())
        nextMinute_->stop();
    else
        nextMinute_->start(ceil<milliseconds>(floor<minutes>(now_) + 1min - now_));

    const PelkoEnvironment around = environment();
    // Only a new time text or a change of staleness starts a transition; a new source or verb
    // alone is shown without one. While hidden or with reduced luminance the change is passed on
    // without an animation.
    if (const Moment current = moment(around); std::exchange(moment_, current) != current) {
        const bool isAnimated = isVisible() && !around.luminanceReduced;
        motion_.start(around.reduceMotion ? Style::opacity : Style::rollUp,
                      isAnimated ? std::optional(PelkoMotion::fade) : std::nullopt);
    }
    valuesChanged();
}

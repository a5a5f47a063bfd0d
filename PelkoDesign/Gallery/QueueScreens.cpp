// The two screens of the job queue: its popover, and the same kind of list under extreme data.

#include "PelkoDesign/Dials/PelkoSegmentBar.h"
#include "PelkoDesign/Gallery/Pieces.h"
#include "PelkoDesign/Text/PelkoReading.h"
#include "PelkoDesign/Text/PelkoStatus.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using PelkoTokens::TextStyle;

namespace PelkoGallery {

namespace {

// Serves both as the gap between the entries of a screen and as the gap between the parts of a
// row.
constexpr int spacing = 12;

QWidget* bar(const QString& label, const PelkoMeasure& measure)
{
    return new PelkoSegmentBar({.label = label, .measure = measure, .hue = queueHue, .marksNow = true});
}

QWidget* footer()
{
    // Passing sampleNow as the current date keeps the age at zero, whenever the screen is shown.
    return freshness(u"build-01"_s, 120s, sampleNow);
}

// The fixed widths of name and value make the bars start and end at the same place in each row. In
// a row 320 wide, the bar gets 320 - 74 - 96 - 2 * 12 = 126. A name wider than 74 wraps, as it
// does not truncate.
QWidget* machineRow(const QString& label, const PelkoMeasure& measure)
{
    auto* const name = new Label({label, TextStyle::subheadline, PelkoColors::secondary});
    name->setFixedWidth(74);
    // The spacer pushes the reading to the far end of its 96, so that values of different lengths
    // end in line.
    QWidget* const value = row(0, {spacer(), smallReading(measure)});
    value->setFixedWidth(96);
    return row(spacing, {name, bar(label, measure), value});
}

QWidget* jobRow(const QString& label, const PelkoMeasure& measure)
{
    auto* const name = new Label(
        {.text = label, .style = TextStyle::subheadline, .truncatesMiddle = true, .beside = PelkoTokens::Reading::s});
    // The label's width hint follows its text, so a long command would force the whole screen
    // wider. Ignored drops that hint: in a row of 300 with a reading of 80, the name gets 208 and
    // loses its middle to fit.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    PelkoReading* const value = smallReading(measure);
    // The number keeps the size it asks for, and the name beside it gives way.
    value->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return column(8, {row(spacing, {name, value}), bar(label, measure)});
}

} // namespace

VennetPopover::VennetPopover(QWidget* parent)
    : QWidget(parent)
{
    // Each measure has its own range, and not all start at zero: 47 °C lies 27/80, about a third,
    // of the way from 20 to 100.
    fillScreen(this, spacing,
               {
                   row(defaultSpacing, {new Label({hostText("Pelko Vennet"), TextStyle::headline}), spacer(),
                                        new PelkoStatus({u"Normal"_s, PelkoStatus::Level::good})}),
                   machineRow(u"CPU"_s, {23, {0, 100}, u"%"_s, 1}),
                   machineRow(u"Memory"_s, {17.1, {0, 32}, u"GB"_s, 1}),
                   machineRow(u"Temp"_s, {47, {20, 100}, u"°C"_s, 1}),
                   machineRow(u"Disk free"_s, {797, {0, 926}, u"GB"_s, 1}),
                   divider(),
                   new Label({hostText("2 jobs running · nothing waiting"), TextStyle::subheadline}),
                   footer(),
               });
}

StressData::StressData(QWidget* parent)
    : QWidget(parent)
{
    const QString longCommand = u"make check SCHEME=OskelWatchComplicationSnapshotTestsWithEveryLocale "
                                u"DESTINATION=watch-simulator-46mm-arm"_s;
    // The first job nearly fills its range with 11.6 of 12, the second sits exactly at its lower
    // end, and the third pairs a wide number with a short name.
    fillScreen(this, spacing,
               {
                   new Label({hostText("Queue"), TextStyle::headline}),
                   jobRow(longCommand, {11.6, {0, 12}, u"GB"_s, 1}),
                   jobRow(u"ninja test"_s, {0, {0, 12}, u"GB"_s, 1}),
                   jobRow(u"Disk read since boot"_s, {1'284'563, {0, 2'000'000}, u"MB"_s, 1}),
                   divider(),
                   new Label({hostText("Nothing waiting. New jobs start here as soon as a slot is free."),
                              TextStyle::subheadline, PelkoColors::secondary}),
                   footer(),
               });
}

} // namespace PelkoGallery

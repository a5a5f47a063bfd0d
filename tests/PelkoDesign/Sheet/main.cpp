// Writes a picture of the text views and gauges, light, dark, tinted and right to left, for people to look at.
// Usage: pelko-sheet FILE. QT_SCALE_FACTOR=2 gives it at scale 2.

#include "PelkoDesign/Days/PelkoDayDial.h"
#include "PelkoDesign/Days/PelkoDayRuler.h"
#include "PelkoDesign/Days/PelkoWeekHeader.h"
#include "PelkoDesign/Days/PelkoWeekRow.h"
#include "PelkoDesign/Dials/PelkoDial.h"
#include "PelkoDesign/Dials/PelkoGoalRing.h"
#include "PelkoDesign/Dials/PelkoMiniDial.h"
#include "PelkoDesign/Dials/PelkoRunway.h"
#include "PelkoDesign/Dials/PelkoSegmentBar.h"
#include "PelkoDesign/Text/PelkoDimension.h"
#include "PelkoDesign/Text/PelkoDuration.h"
#include "PelkoDesign/Text/PelkoFreshness.h"
#include "PelkoDesign/Text/PelkoReading.h"
#include "PelkoDesign/Text/PelkoStatus.h"

#include <QApplication>
#include <QBoxLayout>

#include <iostream>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using PelkoTokens::Reading;

namespace {

enum class Look { light, dark, tinted, rightToLeft };

constexpr int columnWidth = 380;
constexpr int spacing = 12;
// Fixed, so that ages and weeks come out the same on every run.
constexpr PelkoDate now = std::chrono::sys_days(2026y / 6 / 17) + 14h + 5min;

/// The samples of one column.
class Column : public QWidget {
public:
    // Colours, direction, locale and environment are settled before any row is added. The
    // initialisers matter too, because the functions that add rows read the hue, the unit and the
    // layout.
    explicit Column(Look look)
        : hue_(look == Look::tinted ? PelkoColors::primary : PelkoTokens::App::glimra.accent)
        , metres_(look == Look::rightToLeft ? u"מ׳"_s : u"m"_s)
        , rows_(new QVBoxLayout(this))
    {
        // The tinted look also counts as dark, but on plain black instead of the dark surface
        // colour.
        const bool isDark = look == Look::dark || look == Look::tinted;
        const QColor surface =
            look == Look::tinted ? QColor(Qt::black) : PelkoTokens::Palette::surface.resolved(isDark);
        // Qt derives the remaining colours, text included, from these two. The background is
        // painted only because filling is switched on in the next line.
        setPalette(QPalette(surface, surface));
        setAutoFillBackground(true);
        setFixedWidth(columnWidth);
        setLayoutDirection(look == Look::rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        setLocale(QLocale(look == Look::rightToLeft ? u"he_IL"_s : u"en_GB"_s));
        PelkoEnvironment::set(this, [look](PelkoEnvironment& environment) {
            // Keeps the day boundaries independent of the time zone of the machine.
            environment.calendar.timeZone = u"UTC"_s;
            if (look == Look::tinted)
                environment.renderingMode = PelkoRenderingMode::accented;
        });

        rows_->setContentsMargins(20, 20, 20, 20);
        rows_->setSpacing(spacing);
        addDials();
        addRings();
        addBars();
        addDays();
        addNumbers();
        addLines();
        // Takes up the spare height, so that the rows of a shorter column stay at the top and are
        // not spread out.
        rows_->addStretch();
    }

private:
    // The widgets may come without a parent: they become children of the column when their row
    // joins the main layout, and are deleted with it.
    void addRow(std::initializer_list<QWidget*> widgets)
    {
        auto* const row = new QHBoxLayout;
        for (QWidget* const widget : widgets)
            row->addWidget(widget);
        rows_->addLayout(row);
    }

    // Returns the gauge as a plain widget, so that the call can stand directly in a list for
    // addRow.
    static QWidget* sized(int side, PelkoRoundGauge* gauge, QWidget* content = nullptr)
    {
        gauge->setFixedSize(side, side);
        gauge->setContent(content);
        return gauge;
    }

    // The value is shown as the text it is given and is not formatted here.
    QWidget* reading(const QString& value) const { return new PelkoReading({{}, value, metres_, Reading::s}); }
    PelkoMeasure metres(double value, double upper = 3) const { return {value, {0, upper}, metres_, 1}; }

    // The size before each addition sets the day, so the first value falls on now and each later
    // one 24 hours after the one before.
    static std::vector<PelkoDay> daysOf(std::initializer_list<double> values)
    {
        std::vector<PelkoDay> days;
        for (const double value : values)
            days.push_back({now + 24h * days.size(), value});
        return days;
    }

    void addDials()
    {
        // A usual value comes first, then one that is no number, then one 4000 times the end of
        // its range, to show that the text in the middle still fits.
        addRow({sized(132, new PelkoDial({{}, metres(1.5), hue_, true, 2.1}), reading(u"1.5"_s)),
                sized(92, new PelkoDial({{}, metres(qQNaN(), 120), hue_, true})),
                sized(92, new PelkoDial({{}, metres(1e9, 250'000), hue_, true}))});
    }

    void addRings()
    {
        // A gauge that shows its ends needs room for their labels and is made larger.
        const auto mini = [this](std::optional<double> value, bool showsEnds) {
            return sized(showsEnds ? 72 : 46, new PelkoMiniDial({{}, value, {0, 3}, {}, 1, hue_, 0.11, showsEnds}));
        };
        // The small dials show a value, a zero and no value at all, which must look different. The
        // rings after them are partly filled, empty and beyond their end of 3.
        addRow({mini(1.9, true), mini(0, false), mini({}, false),
                sized(40, new PelkoGoalRing({{}, metres(2), hue_, 1, true})),
                sized(40, new PelkoGoalRing({{}, metres(0), hue_, 2, true})),
                sized(40, new PelkoGoalRing({{}, metres(4), hue_, 2, true}))});
    }

    void addBars()
    {
        addRow(
            {new PelkoSegmentBar({.measure = metres(2.1), .hue = hue_, .limit = 10, .pace = 2.5, .marksNow = true})});
        // Extremes for the bar: nothing filled with a pace below the range, and a value three
        // times its end on many narrow segments.
        addRow({new PelkoSegmentBar({.measure = metres(0), .count = 8, .hue = hue_, .pace = -1}),
                new PelkoSegmentBar({.measure = metres(9), .count = 30, .hue = hue_})});
        addRow({new PelkoRunway({{}, metres(1.9), 1.3, hue_}), new PelkoRunway({{}, {}, 75, hue_}),
                new PelkoRunway({{}, metres(9), {}, hue_})});
    }

    void addDays()
    {
        // The days of the first add up to 6.51 and those of the second to 13, on either side of
        // the 10 given with them. The third has no days and a zero, so nothing may be divided by
        // it.
        const PelkoDayValues open{{}, daysOf({2, 0, 3, 0.01, 1.5}), 10, hue_};
        const PelkoDayValues met{{}, daysOf({4, 3, 5, 1}), 10, hue_};
        const PelkoDayValues none{{}, {}, 0, hue_};
        addRow({sized(100, new PelkoDayDial(open)), sized(100, new PelkoDayDial(met)),
                sized(100, new PelkoDayDial(none))});
        addRow({new PelkoDayRuler(open), new PelkoDayRuler(met), new PelkoDayRuler(none)});

        const PelkoWeekValues week{PelkoWeek::days(now, 7, {.timeZone = u"UTC"_s}), now};
        addRow({new PelkoWeekHeader(week)});
        // The formula scatters the values over the week without a table: positions 0 to 6 give 0,
        // 5, 3, 1, 6, 4 and 2. With an end of 5, one ring is empty, one is exactly full and one
        // overruns.
        addRow({new PelkoWeekRow(week, [this](int position, PelkoDate) {
            return sized(30,
                         new PelkoGoalRing({.measure = metres(position * 5 % 7, 5), .hue = hue_, .lineRatio = 0.14}));
        })});
    }

    void addNumbers()
    {
        addRow({new PelkoReading({u"Waves"_s, u"0.9"_s, metres_, Reading::m, true}),
                new PelkoDuration({u"Running"_s, 3900, Reading::m}),
                new PelkoDuration({u"Waiting"_s, 20, Reading::s})});
        // Far too long for the column at this size, so it shows how a reading copes with too
        // little room.
        addRow({new PelkoReading({{}, u"-1,234,567,890,123,456,789.5"_s, metres_, Reading::l})});
        addRow({new PelkoDimension({{}, u"12.5"_s, metres_, Reading::m, hue_})});
    }

    void addLines()
    {
        using Level = PelkoStatus::Level;
        using Verb = PelkoFreshness::Verb;
        addRow({new PelkoStatus({u"Normal"_s, Level::good}), new PelkoStatus({u"Slow"_s, Level::warning}),
                new PelkoStatus({u"Stopped"_s, Level::problem}), new PelkoStatus({u"Idle"_s, Level::neutral})});
        addRow({new PelkoFreshness({now - 3h, Verb::updated, u"Harbour buoy"_s, 86'400, now})});
        // An age of 400 days and a long source name show how the line behaves when its words do
        // not fit.
        addRow({new PelkoFreshness(
            {now - 400 * 24h, Verb::checked, u"The national office for tides and currents"_s, 60, now})});
    }

    PelkoColor hue_;
    QString metres_;
    // Installed as the column's own layout, so Qt deletes it with the column.
    QVBoxLayout* rows_;
};

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which chooses its platform while it is built.
    // Offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes the options that Qt knows out of argc and argv, so the count checked next covers only
    // the program name and the file. It is declared before the sheet, since widgets need it for
    // their whole life.
    const QApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "Usage: pelko-sheet FILE\n";
        return EXIT_FAILURE;
    }

    QWidget sheet;
    auto* const columns = new QHBoxLayout(&sheet);
    // Without margins and gaps the sheet is exactly as wide as its columns, 4 * 380 = 1520 points.
    columns->setContentsMargins({});
    columns->setSpacing(0);
    for (const Look look : {Look::light, Look::dark, Look::tinted, Look::rightToLeft})
        columns->addWidget(new Column(look));
    const int width = columns->count() * columnWidth;
    // The height follows from the width, because texts may wrap, so the width has to be known
    // first.
    sheet.resize(width, columns->heightForWidth(width));
    // Lets show() lay out and polish the widgets without opening a window, and so has to be set
    // before it.
    sheet.setAttribute(Qt::WA_DontShowOnScreen);
    sheet.show();
    // The suffix of the file name chooses the picture format. An unknown suffix or a file that
    // cannot be written makes save() return false, which becomes the exit code.
    return sheet.grab().save(QApplication::arguments().last()) ? EXIT_SUCCESS : EXIT_FAILURE;
}

/*
 * Repeats one round until the time is up: launch the program, check its history against the shots
 * confirmed so far, copy one more shot and kill the program after a random delay. A shot joins the
 * confirmed list only if the receipt card was seen and the program reported no failure, so the
 * list holds just what must survive. The list outlives the single launches, which makes each check
 * cover all earlier rounds. After the loop one more launch checks the last round and quits in the
 * regular way.
 */
#include "Kills.h"

#include "Watch.h"
#include "tests/desktop/ForeignWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace Testing;

namespace Abuse {
namespace {

/// Each shot has a size of its own, by which the index tells it.
struct Shot {
    int width = 0;
    int height = 0;
    bool operator==(const Shot&) const = default;
};

// Widths run from 120 to 819 and heights from 90 to 489. Number 0 gives 120 × 90, number 1 gives
// 121 × 127. Number 700 has width 120 again but height 390; a whole pair comes back only after
// 2800 shots.
Shot nthShot(int number)
{
    return {120 + number % 700, 90 + (number * 37) % 400};
}

/// Empty when every confirmed shot is listed with whole files, and every listed one has its picture; else what is
/// wrong. A shot that was cut short may lack the rest.
QString checkHistory(const QString& folder, const QList<Shot>& confirmed)
{
    QFile file(folder + u"/index.json"_s);
    // A missing index is fine only as long as nothing was confirmed, as when the first kill came
    // early.
    if (!file.open(QIODevice::ReadOnly))
        return confirmed.isEmpty() ? QString() : u"There is no index."_s;
    QJsonParseError error;
    const QJsonDocument index = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return u"The index does not parse: "_s + error.errorString();
    QList<Shot> whole;
    for (const QJsonValue& value : index.array()) {
        const QJsonObject item = value.toObject();
        const QString id = item.value(u"id"_s).toString();
        const QString shotFolder = folder + u'/' + id;
        // The picture is required even of an unconfirmed shot: being listed is enough to demand
        // it.
        if (QImage(shotFolder + u"/picture.png"_s).isNull())
            return u"The picture of %1 is not whole."_s.arg(id);
        QFile marks(shotFolder + u"/marks.json"_s);
        // A shot without a readable preview or marks is no error here. It is merely left out, and
        // fails below only if it had been confirmed.
        if (!QImage(shotFolder + u"/preview.png"_s).isNull() && marks.open(QIODevice::ReadOnly)
            && QJsonDocument::fromJson(marks.readAll()).isObject())
            whole.append({item.value(u"width"_s).toInt(), item.value(u"height"_s).toInt()});
    }
    for (const Shot& shot : confirmed) {
        if (!whole.contains(shot))
            return u"The confirmed shot of %1 × %2 is not listed with whole files."_s.arg(shot.width).arg(shot.height);
    }
    return {};
}

/// The receipt card, in the corner. A failure would be noted in what the program says.
bool showsCard(const RunningGlimra& glimra)
{
    constexpr int nearby = 40;
    const QRect screen({}, DesktopOptions().size);
    return std::ranges::any_of(glimra.panels(), [&](const WindowInfo& panel) {
        const QPoint gap = screen.bottomRight() - panel.geometry.bottomRight();
        // A panel that starts at the top of the screen, such as one covering all of it, also ends
        // near the corner; the test of its top edge rules it out.
        return panel.geometry.top() > 0 && gap.x() < nearby && gap.y() < nearby;
    });
}

} // namespace

int killWhileKeeping(int seconds, quint32 seed)
{
    TestDesktop desktop({.tray = TrayKind::statusNotifier, .accessibility = true});
    const ForeignWindow page(desktop, {.geometry = {40, 40, 1000, 700}, .picture = pageOfText({1000, 700})});
    Watch watch(desktop);
    QRandomGenerator random(seed);
    QList<Shot> confirmed;
    int attempts = 0;
    int kills = 0;
    // The history may lag behind a launch while the program catches up, so the check is repeated
    // until it finds nothing wrong. What is reported is the problem that the last attempt found.
    const auto verify = [&](RunningGlimra& glimra) {
        QString problem;
        if (!eventuallyBefore([&] { return (problem = checkHistory(glimra.historyFolder(), confirmed)).isEmpty(); }))
            watch.fail(problem);
    };

    const QDeadlineTimer deadline(std::chrono::seconds{seconds});
    while (!deadline.hasExpired()) {
        // About one round in six takes no shot. Its damage, if any, shows in the check of the next
        // regular launch.
        if (random.bounded(6) == 0) {
            // While it starts, and catches up with the shots that it has not read.
            const int delay = random.bounded(4000);
            watch.note(u"launches and kills after %1 ms"_s.arg(delay));
            Process& process = desktop.start({RunningGlimra::program()});
            QTest::qWait(delay);
            process.sendSignal(SIGKILL);
            process.wait();
            ++kills;
            continue;
        }
        RunningGlimra glimra(desktop);
        watch.follow(glimra);
        verify(glimra);

        const Shot shot = nthShot(attempts++);
        const QPoint from(60 + random.bounded(200), 60 + random.bounded(200));
        watch.note(u"copies %1 × %2"_s.arg(shot.width).arg(shot.height));
        glimra.openOverlay();
        desktop.mouse().drag(from, from + QPoint(shot.width, shot.height));
        desktop.keyboard().press("Return");

        // A third while it delivers, the others past the card, when the reading of its text may meet them.
        const int delay = random.bounded(std::array{80, 600, 5000}[random.bounded(3)]);
        bool isConfirmed = false;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < delay) {
            // Once seen, the card counts even if it has gone again before the kill.
            isConfirmed = isConfirmed || showsCard(glimra);
            if (!watch.lives())
                watch.fail(u"It ended by itself."_s);
            QTest::qWait(10);
        }
        watch.note(u"kills after %1 ms, %2"_s.arg(delay).arg(isConfirmed ? u"confirmed"_s : u"unconfirmed"_s));
        glimra.process().sendSignal(SIGKILL);
        // The process must have ended before its messages are read below, or a late one could be
        // missed.
        glimra.process().wait();
        ++kills;
        // A card can also announce a failure, so the messages decide whether the shot was really
        // kept.
        if (isConfirmed && !glimra.process().errors().contains("Glimra: "))
            confirmed.append(shot);
    }

    // The shot of the last round has not been checked by any launch yet.
    RunningGlimra glimra(desktop);
    watch.follow(glimra);
    verify(glimra);
    glimra.process().sendSignal(SIGTERM);
    if (!glimra.process().wait())
        watch.fail(u"It did not quit when asked."_s);
    watch.lives();
    std::printf("%d kills, %d of %d shots confirmed, none lost. Seed %u\n", kills, int(confirmed.size()), attempts,
                seed);
    return EXIT_SUCCESS;
}

} // namespace Abuse

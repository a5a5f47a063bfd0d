/*
 * Runs the Resident program as real processes and follows its life through its output, its exit
 * code and the clipboard. Starting waits until it prints "running", which it does only after it
 * has claimed the instance and made its copy; quitting sends SIGTERM and expects exit code 0. That
 * makes the order of events certain enough to test second launches, relaunches and the keeper that
 * serves the clipboard afterwards.
 */
#include "Platform/X11/Events.h"
#include "Platform/X11/Properties.h"
#include "tests/desktop/TestDesktop.h"

#include <QRandomGenerator>

#include <csignal>

using namespace Testing;

namespace {

QString resident()
{
    return QCoreApplication::applicationDirPath() + u"/Resident"_s;
}

Process& startResident(TestDesktop& desktop, const QStringList& arguments = {})
{
    Process& process = desktop.start(QStringList{resident()} + arguments);
    desktop.await("the program to run", [&] { return process.output() == "running\n"; });
    return process;
}

void quit(Process& process)
{
    process.sendSignal(SIGTERM);
    EXPECT_EQ(process.wait(), 0) << process.errors().constData();
}

/// The server destroys a program's windows when it ends.
bool hasEnded(const TestDesktop& desktop, xcb_window_t window)
{
    return desktop.x().geometryOf(window).isNull();
}

} // namespace

TEST(SingleInstance, aSecondLaunchTellsTheFirstAndACrashLeavesNoClaim)
{
    TestDesktop desktop({.bus = false});
    Process& first = startResident(desktop);

    Process& second = desktop.start({resident()});
    // A launch that finds another instance exits with success before it prints anything, hence the
    // empty output.
    EXPECT_EQ(second.wait(), 0);
    EXPECT_EQ(second.output(), "");
    EXPECT_TRUE(eventually([&] { return first.output() == "running\nreopened\n"; }));

    // SIGKILL leaves the program no chance to give up its claim. The next start prints "running"
    // only if the claim is granted all the same.
    first.sendSignal(SIGKILL);
    first.wait();
    quit(startResident(desktop));
}

TEST(SingleInstance, aRelaunchTakesOverOnceTheOldOneHasEnded)
{
    TestDesktop desktop;
    // The hand-over of the clipboard keeps the old one alive while the new one starts.
    Process& old = startResident(desktop, {u"copy-text"_s, u"kept"_s, u"relaunch"_s});
    quit(old);
    // The successor writes to the same output as the old one, and its "running" must come after
    // "ended", so the two never run side by side.
    ASSERT_TRUE(eventually([&] { return old.output() == "running\nended\nrunning\n"; })) << old.output().constData();

    desktop.run({resident()});
    EXPECT_TRUE(eventually([&] { return old.output().endsWith("reopened\n"); }));
}

TEST(SingleInstance, aRelaunchCalledOffLeavesNoInstanceWaiting)
{
    TestDesktop desktop({.bus = false});
    Process& old = startResident(desktop, {u"relaunch-called-off"_s});
    // The first SIGTERM only begins the relaunch and calls it off. That happens once, so the
    // SIGTERM in quit() below really ends the program.
    old.sendSignal(SIGTERM);
    ASSERT_TRUE(eventually([&] { return old.output() == "running\nstayed\n"; })) << old.output().constData();
    quit(old);

    // A successor still waiting would have taken over by now, and this one would only tell it.
    quit(startResident(desktop));
}

TEST(ClipboardKeeper, servesThePictureAfterQuittingUntilSomethingElseIsCopied)
{
    TestDesktop desktop;
    QImage noise(600, 400, QImage::Format_RGB32);
    // The fixed seed gives the same picture in each run. Noise hardly compresses, so the file
    // stays near 600 × 400 × 3 = 720,000 bytes.
    QRandomGenerator(1).fillRange(reinterpret_cast<QRgb*>(noise.bits()), qsizetype(noise.width()) * noise.height());
    QFile file(desktop.home() + u"/shot.png"_s);
    ASSERT_TRUE(noise.save(file.fileName()) && file.open(QIODevice::ReadOnly));

    quit(startResident(desktop, {u"copy-picture"_s, file.fileName()}));
    // The program has ended by now, so these bytes come from the keeper, and they must be the
    // file's own, not a picture encoded anew.
    EXPECT_TRUE(desktop.clipboard(u"image/png"_s) == file.readAll());
    EXPECT_EQ(QImage::fromData(desktop.clipboard(u"image/tiff"_s)).size(), noise.size());

    // The keeper is not the running instance, and an instance that copied nothing leaves it alone.
    const xcb_window_t keeper = desktop.x().ownerOf("CLIPBOARD");
    quit(startResident(desktop));
    EXPECT_EQ(desktop.x().ownerOf("CLIPBOARD"), keeper);

    desktop.copy("something else");
    // Losing the clipboard to another owner is what ends the keeper.
    EXPECT_TRUE(eventually([&] { return hasEnded(desktop, keeper); }));
}

TEST(ClipboardKeeper, offersTheTextToAClipboardManager)
{
    TestDesktop desktop;
    const XClient manager(desktop.displayNumber());
    xcb_set_selection_owner(manager.link(), manager.createWindow({0, 0, 1, 1}), manager.atom("CLIPBOARD_MANAGER"),
                            XCB_CURRENT_TIME);
    // The claim must have reached the server before the program starts and looks for a manager.
    manager.synchronize();

    quit(startResident(desktop, {u"copy-text"_s, u"Grüße"_s}));

    Platform::X11::Owned<xcb_generic_event_t> event;
    ASSERT_TRUE(eventually([&] {
        // Polls past other events, but keeps the request once it is found, so that a further call
        // does not replace it.
        if (!event || Platform::X11::eventType(*event) != XCB_SELECTION_REQUEST)
            event.reset(xcb_poll_for_event(manager.link()));
        return event && Platform::X11::eventType(*event) == XCB_SELECTION_REQUEST;
    }));
    const auto& request = reinterpret_cast<const xcb_selection_request_event_t&>(*event);
    EXPECT_EQ(request.target, manager.atom("SAVE_TARGETS"));
    EXPECT_THAT(Platform::X11::readNumbers(request.requestor, request.property, manager.link()),
                testing::ElementsAre(manager.atom("UTF8_STRING")));
    // This manager never answers the request, so the text has to be served without its help.
    EXPECT_EQ(QString::fromUtf8(desktop.clipboard()), u"Grüße"_s);
}

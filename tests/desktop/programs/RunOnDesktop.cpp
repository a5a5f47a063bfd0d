// What scripts/desktop runs.

#include "tests/desktop/TestDesktop.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

using namespace Testing;

namespace {

// Joins what nameOf() gives for each kind, so the help text follows allWindowManagers() and
// allCompositors() when a kind is added there.
template <typename Kind>
QString names(const QList<Kind>& kinds)
{
    QStringList names;
    for (const Kind kind : kinds)
        names << nameOf(kind);
    return names.join(u", "_s);
}

std::optional<Monitor> parseMonitor(const QString& text)
{
    static const QRegularExpression form(uR"(^(\d+)x(\d+)(?:\+(\d+)\+(\d+))?(?:@([\d.]+))?$)"_s);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    return Monitor{{number(3), number(4), number(1), number(2)},
                   match.hasCaptured(5) ? match.captured(5).toDouble() : 1};
}

DesktopOptions parseOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(u"Runs a command on a private desktop, which ends with it."_s);
    // Options after the command belong to the command: in "--dark xterm -e top", "-e" goes to
    // xterm instead of being refused here as unknown.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addPositionalArgument(u"command"_s, u"A program and its arguments."_s);
    parser.addHelpOption();
    parser.addOptions({
        {u"size"_s, u"The size of the only monitor, in pixels."_s, u"WxH"_s, u"1280x800"_s},
        {u"scale"_s, u"Its pixels per point."_s, u"factor"_s, u"1"_s},
        {u"monitor"_s, u"One of several monitors."_s, u"WxH+X+Y[@scale]"_s},
        {u"wallpaper"_s, u"A picture for the background."_s, u"file"_s},
        {u"window-manager"_s, u"One of: "_s + names(allWindowManagers()) + u'.', u"name"_s, u"openbox"_s},
        {u"compositor"_s,
         u"One of: "_s + names(allCompositors())
             + u". \"own\" is the window manager's: xfwm4, kwin, marco and mutter "_s
               u"have one, and mutter has no other. The default is none, or mutter's own."_s,
         u"name"_s},
        {u"tray"_s, u"Starts a tray, at the top right."_s},
        {u"dark"_s, u"Asks programs for the dark appearance."_s},
        {u"accessibility"_s, u"Starts the accessibility bus."_s},
    });
    // This ends the process itself on --help or an unknown option.
    parser.process(QCoreApplication::arguments());

    // Size and scale are joined to go through the same parser as --monitor: the defaults become
    // "1280x800@1". A size that brings its own "@" then has two and is refused. A position is
    // accepted but dropped, as only the size and scale are used below.
    const std::optional<Monitor> only = parseMonitor(parser.value(u"size"_s) + u'@' + parser.value(u"scale"_s));
    const std::optional<WindowManager> windowManager = windowManagerNamed(parser.value(u"window-manager"_s));
    const bool mutter = windowManager == WindowManager::mutter;
    const std::optional<Compositor> compositor = parser.isSet(u"compositor"_s)
                                                     ? compositorNamed(parser.value(u"compositor"_s))
                                                     : (mutter ? Compositor::windowManagers : Compositor::none);
    // showHelp() does not return, so the optionals dereferenced below hold values.
    if (!only || parser.positionalArguments().isEmpty() || !windowManager || !compositor)
        parser.showHelp(EXIT_FAILURE);
    DesktopOptions options{.size = only->pixels.size(),
                           .scale = only->scale,
                           .windowManager = *windowManager,
                           .compositor = *compositor,
                           .tray = parser.isSet(u"tray"_s) ? TrayKind::embedded : TrayKind::none,
                           .dark = parser.isSet(u"dark"_s),
                           .accessibility = parser.isSet(u"accessibility"_s)};
    for (const QString& text : parser.values(u"monitor"_s)) {
        const std::optional<Monitor> monitor = parseMonitor(text);
        if (!monitor)
            parser.showHelp(EXIT_FAILURE);
        options.monitors << *monitor;
    }
    // The combination as a whole is checked only after every monitor has been added, and before
    // any desktop is made.
    if (const QString problem = options.problem(); !problem.isEmpty()) {
        fprintf(stderr, "%s\n", qPrintable(problem));
        exit(EXIT_FAILURE);
    }
    return options;
}

} // namespace

// The application comes first because the parser reads its arguments. The parser lives here, not
// in parseOptions(), since the wallpaper and the command are read from it afterwards. The desktop
// stays in scope until the command has ended, whose result becomes the exit code.
int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    TestDesktop desktop(parseOptions(parser));
    if (parser.isSet(u"wallpaper"_s))
        desktop.setWallpaper(QImage(parser.value(u"wallpaper"_s)));
    return desktop.start(parser.positionalArguments(), Process::Output::shown).waitWithoutLimit();
}

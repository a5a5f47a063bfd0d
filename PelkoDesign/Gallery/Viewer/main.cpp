/*
 * Runs the sample gallery as a window, or as a batch export that returns before a window or event
 * loop exists. The arguments are read twice: raw, to pick the platform plugin, and then by the
 * parser, which needs the application.
 */
#include "PelkoDesign/Gallery/Viewer/Showcase.h"

#include <QApplication>
#include <QCommandLineParser>

#include <algorithm>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

bool needsNoDisplay(std::string_view argument)
{
    // The prefix also matches the joined form "--export=DIR".
    return argument.starts_with("--export") || argument == "--help" || argument == "-h";
}

int fail(const QString& message)
{
    std::cerr << "pelko-gallery: " << message.toStdString() << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads QT_QPA_PLATFORM while the application is being constructed, so it has to be set
    // before that. On a machine without a display, construction would fail otherwise.
    if (std::any_of(argv, argv + argc, needsNoDisplay))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    const QCommandLineOption dark(u"dark"_s, u"Start in the dark appearance."_s);
    const QCommandLineOption rightToLeft(u"rtl"_s, u"Start right to left, in Hebrew."_s);
    const QCommandLineOption tinted(u"tinted"_s, u"Start, or export, in one tint."_s);
    const QCommandLineOption folder(u"export"_s, u"Write each screen as a PNG in light, dark and right to left."_s,
                                    u"DIR"_s);
    const QCommandLineOption width(u"width"_s, u"Export every screen at this width."_s, u"POINTS"_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Shows the sample screens of PelkoDesign."_s);
    parser.addHelpOption();
    parser.addOptions({dark, rightToLeft, tinted, folder, width});
    parser.process(application);

    if (parser.isSet(folder)) {
        // toInt gives 0 for text that is no number, so "--width=abc" ends in the same error as
        // "--width=0".
        const auto points = parser.isSet(width) ? std::optional(parser.value(width).toInt()) : std::nullopt;
        if (points && *points <= 0)
            return fail(u"the width must be a positive number"_s);
        const auto unwritten = PelkoGallery::exportPictures(parser.value(folder), parser.isSet(tinted), points);
        return unwritten ? fail(u"cannot write "_s + *unwritten) : EXIT_SUCCESS;
    }
    const auto window =
        PelkoGallery::galleryWindow({parser.isSet(dark), parser.isSet(rightToLeft), parser.isSet(tinted)});
    window->show();
    return QApplication::exec();
}

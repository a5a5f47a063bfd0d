#include "Platform/Process/ClipboardKeeper.h"

#include "Platform/Clipboard.h"
#include "Platform/Clock.h"
#include "Platform/Process/FileDescriptor.h"
#include "Platform/X11/Properties.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>

#include <sys/mman.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace Platform::ClipboardKeeper {
namespace {

// The command line: the option, the type of what comes on the standard input, and the window that owns it so far.
constexpr auto option = "--keep-clipboard"_L1;
constexpr int argumentCount = 4;
constexpr auto pngType = "image/png"_L1;
constexpr auto textType = "UTF8_STRING"_L1;

constexpr Duration longestHandOver = 5s;

xcb_window_t clipboardOwner()
{
    return X11::selectionOwner(X11::atom("CLIPBOARD"));
}

/// The content travels in memory, so it never lies on a disk.
bool startKeeper(const QString& type, const QByteArray& content)
{
    const FileDescriptor memory(memfd_create("clipboard", MFD_CLOEXEC));
    QFile file;
    if (!file.open(memory.number(), QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        return false;

    QProcess keeper;
    keeper.setProgram(QCoreApplication::applicationFilePath());
    keeper.setArguments({option, type, QString::number(clipboardOwner())});
    keeper.setStandardInputFile(u"/proc/self/fd/%1"_s.arg(memory.number()));
    // Whoever reads our output should not have to wait for the keeper.
    keeper.setStandardOutputFile(QProcess::nullDevice());
    keeper.setStandardErrorFile(QProcess::nullDevice());
    keeper.setWorkingDirectory(u"/"_s);
    return keeper.startDetached();
}

void quitWhenClipboardIsLost(QEventLoop& loop)
{
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &loop, [&loop] {
        if (!QGuiApplication::clipboard()->ownsClipboard())
            loop.quit();
    });
}

/// Qt does this only as it ends, for every type, and without the event loop that a large picture needs.
void offerToClipboardManager(const QString& type)
{
    const xcb_atom_t manager = X11::atom("CLIPBOARD_MANAGER");
    if (X11::selectionOwner(manager) == XCB_NONE)
        return;
    const xcb_window_t requestor = xcb_generate_id(X11::connection());
    xcb_create_window(X11::connection(), 0, requestor, X11::rootWindow(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t saveTargets = X11::atom("SAVE_TARGETS");
    X11::writeNumbers(requestor, saveTargets, XCB_ATOM_ATOM, {X11::atom(type.toLatin1())});
    xcb_convert_selection(X11::connection(), requestor, manager, saveTargets, saveTargets, XCB_CURRENT_TIME);
    xcb_flush(X11::connection());
}

} // namespace

void handOver()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = X11::connection() && clipboard->ownsClipboard() ? clipboard->mimeData() : nullptr;
    if (!data)
        return;
    const bool isPicture = data->hasFormat(pngType);
    if (!startKeeper(isPicture ? pngType : textType, isPicture ? data->data(pngType) : data->text().toUtf8()))
        return;

    // Go on serving until it has taken over, so that no paste finds the clipboard empty.
    QEventLoop loop;
    quitWhenClipboardIsLost(loop);
    after(longestHandOver, &loop, [&loop] { loop.quit(); });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool isRequested(int argc, char** argv)
{
    return argc == argumentCount && QLatin1StringView(argv[1]) == option;
}

int run(int argc, char** argv)
{
    // It is no program for the session manager to bring back at the next login.
    qunsetenv("SESSION_MANAGER");
    const QGuiApplication application(argc, argv);
    const QString type = QCoreApplication::arguments().at(2);
    const xcb_window_t predecessor = QCoreApplication::arguments().at(3).toUInt();
    QFile input;
    if (!X11::connection() || !input.open(STDIN_FILENO, QIODevice::ReadOnly))
        return EXIT_FAILURE;
    const QByteArray content = input.readAll();

    // What the user has copied meanwhile stays.
    if (const xcb_window_t owner = clipboardOwner(); owner != predecessor && owner != XCB_NONE)
        return EXIT_SUCCESS;
    Clipboard& clipboard = Clipboard::shared();
    if (!(type == pngType ? clipboard.setPicture(content) : clipboard.setText(QString::fromUtf8(content))))
        return EXIT_FAILURE;

    QEventLoop loop;
    quitWhenClipboardIsLost(loop);
    offerToClipboardManager(type);
    return loop.exec();
}

} // namespace Platform::ClipboardKeeper

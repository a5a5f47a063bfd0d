#include "Glimra/Editor/EditorWindow.h"

#include "Glimra/Common/Prefs.h"
#include "Glimra/Common/Widgets/Warning.h"
#include "Glimra/Delivery/Library.h"
#include "Glimra/Editor/EditorCommands.h"
#include "Glimra/Editor/View/EditorView.h"
#include "Platform/Screen/TilingManagers.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

const QString frameName = u"editor"_s;
constexpr QSize startingSize(1160, 700);
constexpr QSize smallestSize(1010, 560);
/// What a window manager's frame takes at most around a window, until this one has a frame to measure. Openbox's grip
/// along the bottom takes 5 pixels.
constexpr QMargins assumedFrame(8, 32, 8, 8);
/// Of the screen's free area, at most, for a window that a tiling manager lets float.
constexpr qreal floatingShare = 0.9;

/// The window's own rectangle, shrunk and then moved as little as it takes for it and its frame to lie within `room`.
QRect fitted(QRect window, const QMargins& frame, const QRect& room)
{
    const QRect inside = room - frame;
    window.setSize(window.size().boundedTo(inside.size()));
    window.moveLeft(std::clamp(window.left(), inside.left(), inside.right() - window.width() + 1));
    window.moveTop(std::clamp(window.top(), inside.top(), inside.bottom() - window.height() + 1));
    return window;
}

} // namespace

EditorWindow::EditorWindow()
    : editor_([this](std::function<void()> replace) { replaceShot(std::move(replace)); })
    , commands_(new EditorCommands(editor_, *this))
{
    setWindowTitle(tr("Glimra"));
    setObjectName(frameName);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMinimumSize(smallestSize);

    connect(commands_, &EditorCommands::countdownRequested, this, &EditorWindow::countdownRequested);
    auto* view = new EditorView(editor_);
    connect(view, &EditorView::areaShotRequested, this, &EditorWindow::areaShotRequested);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->setMenuBar(commands_->makeMenuBar());
    layout->addWidget(view);

    const bool isRestored = restoreGeometry(Prefs::shared().windowFrame(frameName));
    if (!isRestored) {
        resize(startingSize);
        centreOnScreen();
    }
    unframedFit_ = isRestored ? Placement::kept : Placement::centred;
    fitScreen(*unframedFit_);
}

EditorWindow::~EditorWindow()
{
    // The prompt's answers would come to a window that is going.
    line_.clear();
    delete prompt_;
    // They all use the editor, which goes before the window's children would.
    delete commands_;
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void EditorWindow::show(const Dorravan::ShotDocument& document, const std::optional<Dorravan::HistoryItem>& item)
{
    replaceShot([this, document, item] {
        editor_.show(document, item);
        present(this);
    });
}

void EditorWindow::open(QUuid id)
{
    editor_.open(id, [this] { present(this); });
}

void EditorWindow::openHistory()
{
    Library& library = Library::shared();
    library.catchUp(this, [this, &library] {
        if (!editor_.model() && !library.items().empty())
            open(library.items().front().id);
        else
            present(this);
    });
}

void EditorWindow::confirmQuit(std::function<void(bool mayQuit)> answer)
{
    confirmClose([this, answer = std::move(answer)](Verdict verdict) {
        if (verdict == Verdict::stay) {
            answer(false);
            return;
        }
        editor_.keepMarks();
        Library::shared().waitForPending(this, [this, answer, verdict] {
            // The marks that were to go into the history did not: the notice says so, and they are still here.
            const bool isLost = verdict == Verdict::safe && editor_.lastWriteFailed();
            if (isLost)
                present(this);
            answer(!isLost);
        });
    });
}

void EditorWindow::replaceShot(std::function<void()> replace)
{
    if (!isVisible()) {
        replace();
        return;
    }
    confirmClose([replace = std::move(replace)](Verdict verdict) {
        if (verdict != Verdict::stay)
            replace();
    });
}

void EditorWindow::confirmClose(Continuation next)
{
    line_.push_back(std::move(next));
    if (line_.size() == 1)
        askFirstInLine();
}

void EditorWindow::askFirstInLine()
{
    if (line_.empty())
        return;
    // Typing that has not ended yet counts among the marks.
    if (editor_.model())
        editor_.model()->finishText();
    // A minimised window still shows its shot.
    if (!isVisible()) {
        answerFirstInLine(Verdict::safe);
        return;
    }
    // Whether the history can take the marks is certain only once it has written them: a full disk tells no sooner.
    if (editor_.hasUnsavedMarks() && editor_.historyHoldsShot()) {
        editor_.keepMarks([this](bool) { promptFirstInLine(); });
        return;
    }
    promptFirstInLine();
}

void EditorWindow::promptFirstInLine()
{
    if (!editor_.wouldLoseMarks()) {
        answerFirstInLine(Verdict::safe);
        return;
    }

    const bool isOff = Prefs::shared().historyLimit() < 1;
    prompt_ = makeWarning(this, tr("Glimra"), tr("Copy the shot before closing?"),
                          isOff                       ? tr("The shot history is off, so your marks would be lost.")
                          : editor_.lastWriteFailed() ? tr("The shot history could not keep your marks.")
                                                      : tr("This shot is not in the shot history, so your "
                                                           "marks would be lost."));
    QPushButton* copy = prompt_->addButton(tr("Copy and close"), QMessageBox::AcceptRole);
    prompt_->addButton(tr("Cancel"), QMessageBox::RejectRole);
    QPushButton* discard = prompt_->addButton(tr("Close without copying"), QMessageBox::DestructiveRole);
    prompt_->setDefaultButton(copy);
    connect(prompt_, &QMessageBox::finished, this, [this, prompt = prompt_, copy, discard] {
        const QAbstractButton* chosen = prompt->clickedButton();
        if (chosen == discard) {
            answerFirstInLine(Verdict::released);
        } else if (chosen == copy) {
            // Only a copy that is on the clipboard lets the shot go.
            editor_.copy([this](bool isCopied) { answerFirstInLine(isCopied ? Verdict::released : Verdict::stay); });
        } else {
            answerFirstInLine(Verdict::stay);
        }
    });
    AppWindow::present(this);
    prompt_->open();
}

void EditorWindow::answerFirstInLine(Verdict verdict)
{
    if (line_.empty())
        return;
    const Continuation next = std::move(line_.front());
    line_.pop_front();
    next(verdict);
    askFirstInLine();
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (editor_.model())
        editor_.model()->finishText();
    if (mayClose_ || (line_.empty() && !editor_.hasUnsavedMarks())) {
        event->accept();
        editor_.didClose();
        return;
    }
    event->ignore();
    confirmClose([this](Verdict verdict) {
        if (verdict == Verdict::stay)
            return;
        mayClose_ = true;
        close();
        mayClose_ = false;
    });
}

void EditorWindow::moveEvent(QMoveEvent* event)
{
    AppWindow::moveEvent(event);
    saveFrame();
}

void EditorWindow::resizeEvent(QResizeEvent* event)
{
    AppWindow::resizeEvent(event);
    saveFrame();
    floatIfTiled();
}

void EditorWindow::showEvent(QShowEvent* event)
{
    // The screens may have changed while the window was hidden.
    if (!event->spontaneous()) {
        if (!unframedFit_)
            unframedFit_ = Placement::kept;
        fitScreen(*unframedFit_);
        windowHandle()->installEventFilter(this);
    }
    AppWindow::showEvent(event);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A window on screen has its frame, which may take more or less room than was assumed for it. On a busy desktop
    // the frame can come after the first picture, with the manager's move of the window, and a manager that places
    // windows itself (fluxbox) may move it once more after our fit: it is fitted again until it lies in the room.
    const bool mayBeFramed = event->type() == QEvent::Expose || event->type() == QEvent::Move;
    if (watched == windowHandle() && mayBeFramed && unframedFit_ && frameGeometry() != geometry()) {
        const QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
        const bool fits = screen && screen->availableGeometry().contains(frameGeometry());
        // The first fit with the real frame is always made; it asks for nothing when the window already fits.
        const bool isDone = framedFits_ > 0 && (fits || framedFits_ >= mostFramedFits);
        if (isDone || !fitScreen(*unframedFit_)) {
            unframedFit_.reset();
            framedFits_ = 0;
        } else {
            ++framedFits_;
        }
    }
    return AppWindow::eventFilter(watched, event);
}

bool EditorWindow::fitScreen(Placement placement)
{
    const QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
    if (!screen)
        screen = this->screen();
    if (!screen)
        return false;
    const QRect room = screen->availableGeometry();
    QRect window = geometry();
    const QRect withFrame = frameGeometry();
    const QMargins frame = withFrame == window
                               ? assumedFrame
                               : QMargins(window.left() - withFrame.left(), window.top() - withFrame.top(),
                                          withFrame.right() - window.right(), withFrame.bottom() - window.bottom());
    // A screen lower or narrower than the smallest window still shows all of it.
    setMinimumSize(smallestSize.boundedTo((room - frame).size()));
    if (placement == Placement::centred) {
        window.setSize(window.size().boundedTo((room - frame).size()));
        window.moveCenter(room.center() + QPoint(frame.left() - frame.right(), frame.top() - frame.bottom()) / 2);
    }
    const QRect fit = fitted(window, frame, room);
    if (fit == geometry())
        return false;
    setGeometry(fit);
    return true;
}

// A window manager that tiles gives each window its share of the screen, whatever the window's smallest size: a third
// of it beside two other windows, where the strip and the picture were cut off. The editor is a place to finish one
// shot and leave, and the strip of tools needs its width, so it floats at its own size there, as a dialog would. Once
// only: a user who tiles it again, or tells the manager to tile it, has chosen to.
void EditorWindow::floatIfTiled()
{
    const QSize smallest = minimumSize();
    const bool isSqueezed = width() < smallest.width() || height() < smallest.height();
    // Only a manager that ignores the size hints squeezes a window below a smallest size that fits the screen.
    const bool wouldFit =
        screen() && screen()->availableGeometry().size().expandedTo(smallest) == screen()->availableGeometry().size();
    if (hasAskedToFloat_ || !isVisible() || !isSqueezed || !wouldFit)
        return;
    hasAskedToFloat_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            hide();
            Platform::askToFloat(windowHandle());
            // Such a manager places a floating window itself, and gives it a frame that it does not tell of.
            if (screen())
                resize(startingSize.boundedTo(screen()->availableGeometry().size() * floatingShare));
            unframedFit_ = Placement::centred;
            present(this);
        },
        Qt::QueuedConnection);
}

void EditorWindow::saveFrame()
{
    if (isVisible())
        Prefs::shared().setWindowFrame(frameName, saveGeometry());
}

} // namespace Glimra

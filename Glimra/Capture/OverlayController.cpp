#include "Glimra/Capture/OverlayController.h"

#include "Glimra/Capture/Overlay/FirstFrames.h"
#include "Glimra/Capture/Scroll/ScrollCapture.h"
#include "Glimra/Common/Look.h"
#include "Glimra/Common/Panels/Curtain.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Delivery/Receipt.h"
#include "Platform/Clock.h"
#include "Platform/Keys/HotKeys.h"
#include "Platform/Screen/InputFocus.h"
#include "Platform/Screen/Pointer.h"
#include "Platform/SessionEvents.h"

#include <QGuiApplication>
#include <QMouseEvent>

using namespace std::chrono_literals;

namespace Glimra {
namespace {

/// Stills usually come sooner than this, and then the overlay itself dims the screen before a curtain could.
constexpr auto curtainDelay = 100ms;
constexpr auto curtainOverlap = 100ms;
constexpr auto patienceForStills = 8s;
constexpr auto reclaimDelay = 200ms;
constexpr int keyLossesRepaired = 3;

OverlayPanel& panelOf(const OverlayView& view)
{
    return *static_cast<OverlayPanel*>(view.window());
}

} // namespace

/// What the pointer did over a curtain, in the screen's points.
struct OverlayController::PointerOnCurtain {
    QEvent::Type type = QEvent::None;
    QPointF global;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
};

/// One running capture. Whatever answers later has it as its receiver, and so ends with it.
struct OverlayController::Session : QObject {
    std::optional<QString> frontApp;
    Platform::InputFocus focusBefore;
    QList<Platform::WindowOnScreen> windows;
    std::vector<std::unique_ptr<Curtain>> curtains;
    /// The button of a press on a curtain whose release has not come: the drag goes on on the overlay, and the curtains
    /// stay and keep the pointer until it ends.
    Qt::MouseButton heldButton = Qt::NoButton;
    /// What came of that drag before there was an overlay to hand it to, of its moves only the last.
    std::vector<PointerOnCurtain> beforeOverlays;
    bool areCurtainsDue = false;
    QList<OverlayView*> views;
    Platform::Delay curtainCue;
    Platform::Delay watchdog;
    int lostKeys = 0;

    ~Session() override
    {
        // The end may come from what a curtain handed on.
        for (std::unique_ptr<Curtain>& curtain : curtains) {
            curtain->onPointer = nullptr;
            curtain->hide();
            curtain.release()->deleteLater();
        }
    }
};

OverlayController::OverlayController(Platform::ScreenCapture& screen)
    : screen_(screen)
{
    connect(&screen_, &Platform::ScreenCapture::displaysChanged, this, &OverlayController::screensChanged);
    prepareForDisplays();
    awaitIdleness();
}

OverlayController::~OverlayController()
{
    stopFirstFrames();
}

void OverlayController::start(Start request)
{
    // What a hot key's keys wait for when it opens nothing.
    if (isRunning() || !screen_.isPermitted()) {
        Platform::HotKeys::shared().releaseKeys();
        if (!isRunning())
            emit permissionMissing();
        return;
    }

    session_ = std::make_unique<Session>();
    firstFrames_ = std::make_shared<FirstFrames>(panels_, Look::shade());
    // The pixels are read meanwhile: the answer comes through the event loop, after these questions.
    screen_.stills(
        session_.get(),
        [this, request](std::error_code error, const QList<Platform::DisplayStill>& stills) {
            if (error || stills.isEmpty())
                didFail(error ? error : Platform::CaptureError::noDisplay);
            else
                didCapture(stills, request);
        },
        [frames = firstFrames_](const Platform::DisplayStill& still) { frames->draw(still); },
        [frames = firstFrames_](const Platform::DisplayStill& rows, int top) { frames->drawRows(rows, top); });
    // The 8,100 fresh pages of a 4K display took 35 to 40 ms to fault in by the first paint's writes, one thread that
    // only faults them in 24 ms, and four 10. With two displays and four threads for each panel and each still, the
    // capture came to its first read 8 to 32 ms late on a busy machine.
    constexpr int wakingThreads = 4;
    for (const auto& panel : panels_)
        panel->wake(std::max(1, wakingThreads / static_cast<int>(panels_.size())));
    session_->frontApp = screen_.frontApp();
    session_->focusBefore = Platform::InputFocus::current();
    session_->windows = screen_.windows();
    session_->curtainCue.start(curtainDelay, [this] { raiseCurtains(); });
    session_->watchdog.start(patienceForStills, [this] {
        close();
        Receipt::showFailureNotice();
    });
}

void OverlayController::close()
{
    if (scroll_)
        scroll_->end(false);
    const std::unique_ptr<Session> ended = std::move(session_);
    if (!ended)
        return;
    Platform::HotKeys::shared().releaseKeys();
    for (OverlayView* view : std::as_const(ended->views)) {
        view->disconnect(ended.get());
        view->stopWork();
        OverlayPanel& panel = panelOf(*view);
        panel.hide();
        panel.setContent(nullptr);
    }
    ended->focusBefore.giveBack();
    awaitIdleness();
}

void OverlayController::finishOrClose()
{
    if (scroll_)
        scroll_->end(true);
    else if (OverlayView* view = markingView(); view && view->hasMarks())
        view->finish(DeliveryAction::edit, OverlayView::Force::yes);
    else
        close();
}

bool OverlayController::isRunning() const
{
    return session_ || scroll_;
}

Platform::Duration OverlayController::idleTime()
{
    constexpr auto usual = 5min;
    bool isSet = false;
    const int seconds = qEnvironmentVariableIntValue("GLIMRA_IDLE_SECONDS", &isSet);
    return isSet && seconds > 0 ? Platform::Duration(std::chrono::seconds(seconds)) : Platform::Duration(usual);
}

void OverlayController::awaitIdleness()
{
    // Closing a capture that runs by then starts the wait again.
    idleness_.start(idleTime(), [this] {
        if (isRunning())
            return;
        stopFirstFrames();
        screen_.rest();
        for (const auto& panel : panels_)
            panel->rest();
        emit idle();
    });
}

QList<OverlayView*> OverlayController::views() const
{
    return session_ ? session_->views : QList<OverlayView*>();
}

void OverlayController::raiseCurtains()
{
    for (const Platform::Display& display : screen_.displays()) {
        auto curtain = std::make_unique<Curtain>(display, Look::shade());
        // At once, not later: what the server sends the overlay directly must come after it.
        curtain->onPointer = [this](const QMouseEvent& event) {
            takeFromCurtain({event.type(), event.globalPosition(), event.button(), event.buttons(), event.modifiers()});
        };
        curtain->show();
        session_->curtains.push_back(std::move(curtain));
    }
}

/// The screen dims as the curtains come, and a user may begin to drag then: the curtain keeps the pointer until the
/// button is let go, and the overlay under the pointer gets the drag as soon as it shows, as far as it has come.
void OverlayController::takeFromCurtain(const PointerOnCurtain& event)
{
    if (event.type == QEvent::MouseButtonPress && session_->heldButton == Qt::NoButton)
        session_->heldButton = event.button;
    else if (session_->heldButton == Qt::NoButton)
        return;
    const bool isLetGo = event.type == QEvent::MouseButtonRelease && event.button == session_->heldButton;
    if (session_->views.isEmpty()) {
        std::vector<PointerOnCurtain>& kept = session_->beforeOverlays;
        if (event.type == QEvent::MouseMove && !kept.empty() && kept.back().type == QEvent::MouseMove)
            kept.back() = event;
        else
            kept.push_back(event);
    } else {
        handOn(event);
    }
    // What the overlay made of it may have ended the capture.
    if (isLetGo && session_) {
        session_->heldButton = Qt::NoButton;
        if (session_->areCurtainsDue)
            lowerCurtains();
    }
}

void OverlayController::handOn(const PointerOnCurtain& event)
{
    const auto view = std::ranges::find_if(
        session_->views, [&](const OverlayView* candidate) { return candidate->still().frame.contains(event.global); });
    if (QWindow* window = view == session_->views.end() ? nullptr : panelOf(**view).windowHandle()) {
        const QPointF local = window->mapFromGlobal(event.global);
        QMouseEvent sent(event.type, local, local, event.global, event.button, event.buttons, event.modifiers);
        QGuiApplication::sendEvent(window, &sent);
    }
}

void OverlayController::lowerCurtains()
{
    session_->areCurtainsDue = true;
    if (session_->heldButton != Qt::NoButton)
        return;
    // Hidden, and ended with the capture: a busy program may still have a press on one to read, which the server gave
    // it before, and the rest of that drag then comes to the overlay.
    for (const std::unique_ptr<Curtain>& curtain : session_->curtains)
        curtain->hide();
}

void OverlayController::didCapture(const QList<Platform::DisplayStill>& stills, Start request)
{
    session_->watchdog.cancel();
    session_->curtainCue.start(curtainOverlap, [this] { lowerCurtains(); });

    const ShotMode* mode = std::get_if<ShotMode>(&request);
    for (const Platform::DisplayStill& still : stills)
        addOverlay(still, mode && *mode != ShotMode::last ? *mode : ShotMode::area);

    const QPointF pointer = Platform::pointerPosition();
    OverlayView* keyView = session_->views.first();
    for (OverlayView* view : std::as_const(session_->views)) {
        panelOf(*view).show();
        if (Fennimor::Rect(view->still().frame).contains(pointer))
            keyView = view;
    }
    focus(*keyView);
    watch();

    keyView->movePointer(pointer - keyView->still().frame.topLeft());
    if (std::holds_alternative<WholeScreen>(request))
        keyView->selectWholeDisplay();
    else if (!mode || *mode == ShotMode::last)
        keyView->restoreLastArea();
    for (const PointerOnCurtain& event : std::exchange(session_->beforeOverlays, {})) {
        handOn(event);
        // A click may have picked a window, and finished the capture.
        if (!session_)
            return;
    }
}

void OverlayController::didFail(std::error_code error)
{
    close();
    if (screen_.isPermitted())
        Receipt::report(error);
    else
        emit permissionMissing();
}

void OverlayController::addOverlay(const Platform::DisplayStill& still, ShotMode mode)
{
    auto* view = new OverlayView(screen_, still, session_->windows, mode);
    if (firstFrames_ && firstFrames_->hasDrawn(still))
        view->setShadedAhead();
    panelFor(still.display()).setContent(view);
    session_->views.append(view);

    const Session* session = session_.get();
    connect(view, &OverlayView::closeRequested, session, [this] { close(); });
    connect(view, &OverlayView::focusRequested, session, [this, view] { focus(*view); });
    connect(view, &OverlayView::markingStarted, session, [this, view] { setOthersAside(*view); });
    connect(view, &OverlayView::escapeRequested, session, [this] { markingView()->escape(); });
    connect(view, &OverlayView::failed, session, [this](std::error_code error) { didFail(error); });
    connect(view, &OverlayView::finished, session,
            [this](const OverlayView::Shot& shot, DeliveryAction action) { deliver(shot, action); });
    connect(view, &OverlayView::textAreaSelected, session,
            [this](const Dorravan::ShotDocument& document) { readText(document); });
    connect(view, &OverlayView::scrollAreaSelected, session,
            [this, view](const Fennimor::Rect& area) { startScrolling(area, view->still()); });
}

OverlayPanel& OverlayController::panelFor(const Platform::Display& display)
{
    const auto found = std::ranges::find(panels_, display, &OverlayPanel::display);
    return found != panels_.end() ? **found : *panels_.emplace_back(std::make_unique<OverlayPanel>(display));
}

void OverlayController::prepareForDisplays()
{
    const QList<Platform::Display> displays = screen_.isPermitted() ? screen_.displays() : QList<Platform::Display>();
    stopFirstFrames();
    std::erase_if(panels_, [&](const auto& panel) { return !displays.contains(panel->display()); });
    for (const Platform::Display& display : displays)
        panelFor(display).warmUp();
}

void OverlayController::stopFirstFrames()
{
    // A panel's buffer may go or change after this.
    if (firstFrames_)
        firstFrames_->stop();
}

OverlayView* OverlayController::markingView() const
{
    const QList<OverlayView*> all = views();
    const auto found = std::ranges::find_if(all, &OverlayView::isMarking);
    return found == all.end() ? nullptr : *found;
}

void OverlayController::focus(OverlayView& view)
{
    // While a display is being marked the keys belong to it, whichever asks.
    OverlayView* const marking = markingView();
    OverlayView& target = marking ? *marking : view;
    target.setFocus();
    if (!panelOf(target).hasKeys())
        panelOf(target).takeKeys();
}

void OverlayController::setOthersAside(const OverlayView& except)
{
    for (OverlayView* view : std::as_const(session_->views)) {
        if (view != &except)
            view->setAside();
    }
    focus(*markingView());
}

void OverlayController::deliver(const OverlayView::Shot& shot, DeliveryAction action)
{
    Output::deliver(shot.document, action, source(shot));
    close();
    countFirstRunDone();
}

void OverlayController::readText(const Dorravan::ShotDocument& document)
{
    close();
    Output::copyText(document);
    countFirstRunDone();
}

void OverlayController::startScrolling(const QRectF& area, const Platform::DisplayStill& still)
{
    ShotSource source{.app = session_->frontApp};
    close();
    scroll_ = new ScrollCapture(screen_, area, still, std::move(source), this);
    connect(scroll_, &ScrollCapture::ended, this, [this] {
        scroll_ = nullptr;
        awaitIdleness();
    });
}

void OverlayController::countFirstRunDone()
{
    if (!Prefs::shared().firstRunDone())
        Prefs::shared().setFirstRunDone(true);
    emit shotTaken();
}

ShotSource OverlayController::source(const OverlayView::Shot& shot) const
{
    if (shot.window)
        return {shot.window->app, shot.window->title};
    for (const Platform::WindowOnScreen& window : std::as_const(session_->windows)) {
        if (window.app == session_->frontApp && window.frameOn(shot.display).intersects(shot.screenRect))
            return {window.app, window.title};
    }
    return {.app = session_->frontApp};
}

void OverlayController::watch()
{
    connect(&Platform::SessionEvents::shared(), &Platform::SessionEvents::interrupted, session_.get(),
            [this] { finishOrClose(); });
    for (const OverlayView* view : std::as_const(session_->views)) {
        connect(&panelOf(*view), &OverlayPanel::keysLost, session_.get(),
                [this] { Platform::after(reclaimDelay, session_.get(), [this] { reclaimKey(); }); });
    }
}

void OverlayController::screensChanged()
{
    QList<Platform::Display> captured;
    for (const OverlayView* view : views())
        captured.append(view->still().display());
    if (!captured.isEmpty()) {
        if (std::ranges::is_permutation(captured, screen_.displays()))
            return;
        finishOrClose();
    }
    prepareForDisplays();
}

void OverlayController::reclaimKey()
{
    if (std::ranges::any_of(panels_, &OverlayPanel::hasKeys))
        return;
    if (++session_->lostKeys > keyLossesRepaired)
        finishOrClose();
    else
        focus(*session_->views.first());
}

} // namespace Glimra

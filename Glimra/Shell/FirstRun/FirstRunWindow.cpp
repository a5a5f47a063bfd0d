/*
 * Leads the user through two steps, the permission and the first shot, with everything that
 * changes derived from one stage. While the window is visible and not ready, `tick` polls the
 * permission and moves the stage to ready when it is there; the first button moves it from asking
 * to waiting. Changes pass through `setStage` to `showStage`, which sets the badges, words,
 * counter and button together. The tray note stands apart: it follows the tray's own signal and
 * can make the window taller.
 */
#include "Glimra/Shell/FirstRun/FirstRunWindow.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Common/Texts.h"
#include "Glimra/Common/Widgets/Label.h"
#include "Glimra/Common/Widgets/MainButton.h"
#include "Glimra/Common/Widgets/Stacks.h"
#include "Glimra/Common/Widgets/SymbolView.h"
#include "Platform/Screen/ScreenCapture.h"
#include "Platform/Tray.h"

#include <QPainter>
#include <QStackedLayout>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

constexpr auto pollInterval = 1s;
constexpr int badgeWidth = 16;
constexpr qreal badgeSize = 20;

/// "Step 1 of 2" and the like: the number, or a green checkmark once the step is done.
class Badge : public QWidget {
public:
    Badge(int number, Ink ink)
        : digit_(new Label(QString::number(number), Look::monospacedFont(badgeSize), std::move(ink)))
        , check_(new SymbolView(u"checkmark"_s, badgeSize * 0.8, Look::success))
    {
        auto* layers = new QStackedLayout(this);
        layers->addWidget(digit_);
        layers->addWidget(check_);
        check_->setAccessibleName(FirstRunWindow::tr("Done"));
        // Both badges are 22 wide, whichever layer shows, so the words of the two steps begin in
        // the same column.
        setFixedWidth(badgeWidth + 6);
    }

    void setDone(bool done)
    {
        // The two members have different pointer types; casting one of them gives the conditional
        // a common type.
        static_cast<QStackedLayout*>(layout())->setCurrentWidget(done ? static_cast<QWidget*>(check_) : digit_);
    }
    Label* digit() const { return digit_; }

private:
    Label* digit_;
    SymbolView* check_;
};

} // namespace

FirstRunWindow::FirstRunWindow(Platform::ScreenCapture& screen)
    : screen_(screen)
    , stage_(screen.isPermitted() ? Stage::ready : Stage::asking)
{
    setWindowTitle(u"Glimra"_s);
    setObjectName(u"firstRun"_s);
    // Neither resized nor minimised: there is nothing more to see, and closing is how it goes away.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Without keys for the area shot the text stays empty, and the second step then points to the
    // menu instead of naming a key.
    if (const std::optional<Platform::Shortcut> keys = Prefs::shared().shortcut(ShortcutName::area))
        shortcut_ = leftToRight(keys->displayText());

    QVBoxLayout* column = makeColumn(22, this);
    column->setContentsMargins(34, 44, 34, 28);

    auto* headline = new Label(tr("Select an area of the screen, mark it, press ⏎: the shot is copied."),
                               Look::font(22, QFont::Bold));
    headline->setWordWrap(true);
    column->addWidget(headline);

    // The row comes back without a parent layout. Adding it to `steps`, and that to `column`, is
    // what hands its widgets to the window.
    const auto addStep = [&](QWidget* badge, Label* title, Label* detail) {
        QHBoxLayout* row = makeRow(22);
        row->addWidget(badge, 0, Qt::AlignTop);
        QVBoxLayout* texts = makeColumn(4);
        texts->addWidget(title);
        detail->setWordWrap(true);
        texts->addWidget(detail);
        row->addLayout(texts, 1);
        return row;
    };
    QVBoxLayout* steps = makeColumn(18);
    auto* first = new Badge(1, Look::primaryText);
    firstBadge_ = first;
    firstDetail_ = new Label({}, Look::font(14), Look::secondaryText);
    steps->addLayout(
        addStep(first, new Label(tr("Allow Glimra to see the screen"), Look::font(15, QFont::DemiBold)), firstDetail_));
    auto* second = new Badge(2, Look::primaryText);
    // The second step never gets a checkmark here, as taking the shot closes the window. Its digit
    // is all that is kept, to change the ink.
    secondBadge_ = second->digit();
    secondTitle_ =
        new Label(shortcut_.isEmpty() ? tr("Choose a shot in the menu bar") : tr("Press %1 in any app").arg(shortcut_),
                  Look::font(15, QFont::DemiBold));
    steps->addLayout(
        addStep(second, secondTitle_,
                new Label(tr("You can change the keys in Settings."), Look::font(14), Look::secondaryText)));
    column->addLayout(steps);
    trayNote_ = new Label(tr("This desktop has no tray, so Glimra has no icon. Open Glimra again to see its window "
                             "and menus."),
                          Look::font(13), Look::secondaryText);
    trayNote_->setWordWrap(true);
    column->addWidget(trayNote_);
    column->addStretch();

    QHBoxLayout* actions = makeRow(12);
    counter_ = new Label({}, Look::font(13), Look::secondaryText);
    actions->addWidget(counter_, 0, Qt::AlignVCenter);
    actions->addStretch();
    buttons_ = makeRow(12);
    actions->addLayout(buttons_);
    column->addLayout(actions);

    // Needs the badges, the counter and the button row to exist already. It also comes before the
    // tray note is handled, because the height measured there depends on the words set here.
    showStage();
    connect(&Platform::Tray::shared(), &Platform::Tray::stateChanged, this, &FirstRunWindow::followTray);
    // The signal tells of later changes; the state that holds already is read once here.
    followTray();
}

void FirstRunWindow::followTray()
{
    trayNote_->setVisible(Platform::Tray::shared().state() == Platform::Tray::State::missing);
    // The note takes room that the steps' words would otherwise wrap into.
    const int needed = layout()->totalHeightForWidth(preferredSize.width());
    // The width stays at 500 and the height never falls below 360: a needed height of 410 gives
    // 500 by 410, one of 330 gives 500 by 360.
    setFixedSize(preferredSize.width(), std::max(preferredSize.height(), needed));
}

void FirstRunWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).fillRect(rect(), Look::surface());
}

void FirstRunWindow::showEvent(QShowEvent* event)
{
    // Checks at once, since the permission may have come while the window was hidden, and takes up
    // the polling again if it has not.
    tick();
    AppWindow::showEvent(event);
}

void FirstRunWindow::hideEvent(QHideEvent* event)
{
    // A hidden window does not poll; `showEvent` starts it again.
    nextTick_.cancel();
    AppWindow::hideEvent(event);
}

void FirstRunWindow::tick()
{
    if (stage_ != Stage::ready && screen_.isPermitted())
        setStage(Stage::ready);
    // Tested again because the lines above may just have changed the stage. Once it is ready no
    // further delay is started, and that is how the polling ends.
    if (stage_ != Stage::ready)
        nextTick_.start(pollInterval, [this] { tick(); });
}

void FirstRunWindow::setStage(Stage stage)
{
    // Stores the new stage and compares the old one in a single step. Setting the same stage again
    // leaves the button alone; this is also why the constructor calls `showStage` itself.
    if (std::exchange(stage_, stage) != stage)
        showStage();
}

void FirstRunWindow::showStage()
{
    const bool isReady = stage_ == Stage::ready;
    // The member is a plain `QWidget` because `Badge` is local to this source file; the
    // constructor stores nothing else in it.
    static_cast<Badge*>(firstBadge_)->setDone(isReady);
    // The same words say different things while the screen can be seen and while it cannot.
    firstDetail_->setText(stage_ == Stage::waiting ? tr("Turn on Glimra in the list, then reopen it here.")
                          : isReady ? tr("Your Mac asks once. Shots stay on this Mac.", "The screen can be seen.")
                                    : tr("Your Mac asks once. Shots stay on this Mac.", "The screen cannot be seen."));
    secondBadge_->setInk(isReady ? Ink(Look::primaryText) : Ink(Look::secondaryText));
    counter_->setText(tr("Step %1 of 2").arg(isReady ? 2 : 1));

    // `takeAt` hands the item over, and an item does not own its widget, so both are deleted.
    while (QLayoutItem* item = buttons_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto addButton = [this](const QString& title, auto action) {
        auto* button = new MainButton(title);
        // Queued, because the stage that follows replaces the button.
        connect(button, &MainButton::clicked, this, action, Qt::QueuedConnection);
        buttons_->addWidget(button);
        // In the constructor the window is still hidden, and the button will appear along with it.
        // A button added to a visible window is shown here at once.
        if (isVisible())
            button->show();
    };
    switch (stage_) {
    case Stage::asking:
        // Polling goes on while waiting, so a permission that arrives now leads to ready without
        // the next button.
        return addButton(tr("Open the Mac's settings"), [this] { setStage(Stage::waiting); });
    case Stage::waiting:
        return addButton(tr("Reopen Glimra"), &FirstRunWindow::relaunchRequested);
    case Stage::ready:
        return addButton(tr("Take the first shot"), &FirstRunWindow::takeFirstShot);
    }
}

void FirstRunWindow::takeFirstShot()
{
    // Closing the window does not set this, so someone who leaves before the first shot sees the
    // window again at the next launch.
    if (!Prefs::shared().firstRunDone())
        Prefs::shared().setFirstRunDone(true);
    // Closed before the signal, so that the window is out of the way when the capture starts.
    close();
    emit areaShotRequested();
}

} // namespace Glimra

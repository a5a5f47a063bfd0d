/*
 * Shows one card at a time in the corner of the screen under the pointer. present puts it into a
 * panel and starts its time through hold; when that runs out, dismiss moves the panel from panel_
 * to fading_, and the end of the fade retires it. A queued notice waits in queuedNotice_ until
 * dismiss takes it out.
 */
#include "Glimra/Delivery/Cards/CardPresenter.h"

#include "Glimra/Delivery/Cards/NoticeCard.h"
#include "Platform/PerApplication.h"
#include "Platform/Screen/Pointer.h"

#include <QScreen>

using namespace std::chrono_literals;

namespace Glimra {
namespace {

constexpr int screenMargin = 20;
constexpr auto noticeTime = 6s;
constexpr auto fadeInTime = 180ms;
constexpr auto fadeOutTime = 200ms;

} // namespace

CardPresenter& CardPresenter::shared()
{
    return Platform::perApplication<CardPresenter>();
}

void CardPresenter::present(std::unique_ptr<QWidget> card, qreal cornerRadius, Platform::Duration time,
                            Panel::Level level)
{
    // Both go before the screen is looked up, so the old card disappears even when there is no
    // screen for the new one.
    panel_.reset();
    fading_.reset();
    const QScreen* screen = Platform::screenUnderPointer();
    if (!screen)
        return;

    QRect frame({}, card->size());
    // The card's last pixel lands 20 before the last available one: at (1899, 1059) when that is
    // (1919, 1079).
    frame.moveBottomRight(screen->availableGeometry().bottomRight() - QPoint(screenMargin, screenMargin));
    panel_.reset(new QuietPanel({.level = level, .shadow = true, .cornerRadius = cornerRadius}));
    panel_->setContent(card.release());
    panel_->setFrame(frame);
    panel_->fadeIn(fadeInTime);
    time_ = time;
    hold(false);
}

void CardPresenter::presentNotice(const QString& message)
{
    // A failure during a capture has to show above its overlay.
    present(std::make_unique<NoticeCard>(message), NoticeCard::cornerRadius, noticeTime, Panel::Level::screenSaver);
}

void CardPresenter::queueNotice(const QString& message)
{
    // There is room for one notice: a later one replaces the one that waits. A card that is
    // already fading does not count as on screen.
    if (panel_)
        queuedNotice_ = message;
    else
        presentNotice(message);
}

void CardPresenter::hold(bool isHeld)
{
    if (isHeld || !panel_)
        dismissal_.cancel();
    else
        dismissal_.start(time_, [this] { dismiss(); });
}

void CardPresenter::dismiss()
{
    // An earlier delay may still run out after present has found no screen.
    if (!panel_)
        return;
    dismissal_.cancel();
    fading_ = std::move(panel_);
    connect(fading_.get(), &QuietPanel::fadedOut, this, [this] { fading_.reset(); });
    fading_->fadeOut(fadeOutTime);
    if (const auto notice = std::exchange(queuedNotice_, std::nullopt))
        presentNotice(*notice);
}

void CardPresenter::Retire::operator()(QuietPanel* panel) const
{
    // The pointer leaves the old card a moment after it is hidden, which says nothing about the new one.
    panel->content()->blockSignals(true);
    panel->blockSignals(true);
    panel->hide();
    panel->deleteLater();
}

} // namespace Glimra
